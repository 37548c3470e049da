#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One product of the shop: the name its button has in the shop layouts, the store's product
// id, its price and what a successful purchase grants. The store may later tell the price as
// shown in the player's currency.
class BuyPoint {
public:
    BuyPoint(std::string button_id, std::string sku, float price, std::int64_t coins,
             std::int64_t extra_a, std::int64_t extra_b, bool extra_flag, std::string award,
             std::string currency_symbol, std::string price_text);
    BuyPoint(const BuyPoint&) = default;
    BuyPoint& operator=(const BuyPoint&) = default;

    // The shop's 16 products; a row's place in the list is the index a purchase is started
    // with.
    static std::vector<BuyPoint> of_make_all();

    std::string button_id;       // "buy0099" ...
    std::string sku;             // the store's product id
    float price;                 // in the default currency; added to the money spent on success
    std::int64_t coins;          // shown with the product; the grant comes from the award string
    std::int64_t extra_a;        // always 0
    std::int64_t extra_b;        // always 0
    bool extra_flag;             // always false
    std::string award;           // award string granted on success
    std::string currency_symbol; // "$" until the store answers
    std::string price_text;      // the price as shown, without the symbol
};

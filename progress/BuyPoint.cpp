/*
 * Builds the fixed list of shop products that a player profile starts with. of_make_all writes one
 * row per product through the product helper, which supplies the arguments shared by the whole
 * table and calls the constructor. The list is returned by value, so a caller that changes a
 * symbol or a price text changes its own copy, and the next call gives the original rows again.
 */
#include "progress/BuyPoint.h"

#include <utility>

namespace {

// A row of the table: every product starts in dollars, with the unused numbers 0.
BuyPoint product(const char* button_id, const char* sku, float price, const char* price_text,
                 std::int64_t coins, const char* award) {
    // The constructor takes the price text last, after the award and the symbol, while a table row
    // has it next to the price. All three are strings, so an exchange here would still compile.
    return BuyPoint(button_id, sku, price, coins, 0, 0, false, award, "$", price_text);
}

} // namespace

// Inside the parentheses each name means the parameter, which hides the field of the same name.
// The strings are moved from, so a body added here would have to read the fields.
BuyPoint::BuyPoint(std::string button_id, std::string sku, float price, std::int64_t coins,
                   std::int64_t extra_a, std::int64_t extra_b, bool extra_flag, std::string award,
                   std::string currency_symbol, std::string price_text)
    : button_id(std::move(button_id)), sku(std::move(sku)), price(price), coins(coins),
      extra_a(extra_a), extra_b(extra_b), extra_flag(extra_flag), award(std::move(award)),
      currency_symbol(std::move(currency_symbol)), price_text(std::move(price_text)) {}

std::vector<BuyPoint> BuyPoint::of_make_all() {
    // The coins of a row repeat the coin_big amount of its award, so both change together. The row
    // "buydiscount1" has index 6, and its award stands for 10000 coins, 2 and 1 of two boosters
    // and 6 hours of unlimited lives. A row inserted above others shifts their indices.
    return {
        product("buy0099", "zorvane.c.0099", 0.99f, "0.99", 1000, "coin_big,1000"),
        product("buy0499", "zorvane.c.0499", 4.99f, "4.99", 5500, "coin_big,5500"),
        product("buy0999", "zorvane.c.0999", 9.99f, "9.99", 12000, "coin_big,12000"),
        product("buy1999", "zorvane.c.1999", 19.99f, "19.99", 25000, "coin_big,25000"),
        product("buy4999", "zorvane.c.4999", 49.99f, "49.99", 70000, "coin_big,70000"),
        product("buy9999", "zorvane.c.9999", 99.99f, "99.99", 150000, "coin_big,150000"),
        product("buydiscount1", "zorvane.s1.0499", 4.99f, "4.99", 10000,
                "coin_big,10000;beforebombbomb,2;beforelineline,1;life_unlimited,6"),
        product("buydiscount2", "zorvane.s2.1999", 19.99f, "19.99", 50000,
                "coin_big,50000;beforebombbomb,5;beforelineline,5;life_unlimited,6"),
        product("buydiscount3", "zorvane.s3.4999", 49.99f, "49.99", 160000,
                "coin_big,160000;beforebombbomb,10;hammer,10;life_unlimited,12"),
        product("buycoinpack0", "zorvane.p0.0199", 1.99f, "1.99", 3000,
                "coin_big,3000;beforesame,1;beforebombbomb,1;hammer,1"),
        product("buycoinpack1", "zorvane.p1.0799", 7.99f, "7.99", 8500,
                "coin_big,8500;beforesame,3;beforebombbomb,3;hammer,3"),
        product("buycoinpack2", "zorvane.p2.1699", 16.99f, "16.99", 20000,
                "coin_big,20000;beforesame,9;beforebombbomb,9;hammer,9"),
        product("buycoinpack3", "zorvane.p3.2499", 24.99f, "24.99", 30000,
                "coin_big,30000;beforesame,12;beforebombbomb,12;hammer,12;bomb,12;"
                "life_unlimited,4"),
        product("buycoinpack4", "zorvane.p4.3999", 39.99f, "39.99", 50000,
                "coin_big,50000;beforesame,18;beforebombbomb,18;hammer,18;bomb,18;"
                "life_unlimited,8"),
        product("buycoinpack5", "zorvane.p5.5999", 59.99f, "59.99", 100000,
                "coin_big,100000;beforesame,20;beforebombbomb,20;hammer,20;bomb,20;"
                "life_unlimited,20"),
        product("buycoinpack6", "zorvane.p6.8999", 89.99f, "89.99", 120000,
                "coin_big,120000;beforesame,50;beforebombbomb,50;hammer,50;bomb,50;"
                "life_unlimited,48"),
    };
}

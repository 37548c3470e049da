#pragma once

#include "menus/DialogMenu.h"
#include "menus/StateWait.h"

// The coin shop: one row per shop product (the starter pack only until it is bought). A buy
// starts the store purchase and waits for its outcome with every button off; a success shows
// what it granted. Its sale offer is the same dialog with the starter pack alone.
class DialogBuyCoin : public DialogMenu {
public:
    static DialogBuyCoin* make(plat::Node* parent, int z, DialogActionListener* listener);
    // Opens the sale offer on the parent, at most once per run and never once the starter pack
    // is bought; whether it opened.
    static bool of_show_sale_dialog(plat::Node* parent);
    const char* type_name() const override { return "DialogBuyCoin"; }
    void of_init_ui() override;

    // Starts the purchase of the shop's row (its index in the product table).
    void on_buy(int index);
    void on_close();
    bool is_waiting() const { return wait.is_waiting(); }

    bool sale_only = false; // the sale offer: the starter pack alone

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_buy_coin.csb";
    static constexpr const char* kRowFile = "csb_tandrel/qvk_ui/node_buy_coin_row.csb";
    static constexpr int kMostReads = 200;
    static constexpr int kSaleZ = 999;
    static constexpr int kAwardZ = 999;

private:
    // Builds one row per product; the sale offer keeps only the starter pack.
    void of_add_rows();
    // One read of the purchase state while a purchase is waiting; whether it acted.
    bool of_read_purchase(bool last);
    // The wait is over: the state goes back to idle and the buttons work again.
    void of_end_wait();

    StateWait wait;
};

#pragma once

#include "menus/DialogMenu.h"

#include <string>

// The booster shop for the booster named by the manager's hand-over text: a buy pays its price
// in coins for its purchase quantity and stays open for the next; too few coins open the coin
// shop. Its close reports `buy_magic_closed` with itself as sender.
class DialogBuyMagic : public DialogMenu {
public:
    static DialogBuyMagic* make(plat::Node* parent, int z, DialogActionListener* listener) {
        return make_on<DialogBuyMagic>(parent, z, listener);
    }
    const char* type_name() const override { return "DialogBuyMagic"; }
    void of_init_ui() override;

    void on_buy();
    void on_close();

    std::string magic_name;

    static constexpr const char* kLayoutFile = "csb_tandrel/qvk_ui/dialog_buy_magic.csb";
    static constexpr int kCoinShopZ = 10;

private:
    // The booster's name, description, count and price in the layout.
    void of_show_magic();
};

/*
 * Shows the privacy notice and records that it was shown. The home page reads that record on
 * entering, so the notice counts as shown even if the player leaves without pressing OK.
 */
#include "menus/DialogPrivacyPolicy.h"

#include "core/PF.h"
#include "core/PFJava.h"

void DialogPrivacyPolicy::of_init_ui() {
    PF::write_string(kShownFile, "true");
    of_load_layout(kLayoutFile);
    of_on_click("button_policy", [] { PFJava::of_call_static_void("of_policy_show"); });
    of_on_click("button_terms", [] { PFJava::of_call_static_void("of_service_terms_show"); });
    of_on_click("button_ok", [this] { of_close(); });
}

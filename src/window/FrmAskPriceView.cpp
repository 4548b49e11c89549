/*
 * Turns the bill window into data for inspection: the form model goes through FormToJson, with the
 * controller's state added under the "state" key, or through WriteFormSvg.
 */
#include "window/FrmAskPriceView.h"

#include "platform/ui/FormJson.h"
#include "platform/ui/FormSvg.h"
#include "window/BillControls.h"
#include "window/FrmAskPrice.h"

namespace qv {

nlohmann::json BillStateJson(const FrmAskPrice& window) {
    const CAskPrice* c = window.clsAskPrice();
    // With no controller the state is JSON null, not an empty object.
    if (!c) return nullptr;
    // Read the edit flag without its side effect on the open editor.
    return {{"lngNowID", c->lngNowID},
            {"blnIsChanged", c->blnIsChanged},
            {"bytRegion", c->bytRegion},
            {"bytIndex", c->bytIndex},
            {"mblnEdit", c->EditAllowed()},
            {"intAccountYear", c->intAccountYear},
            {"bytAccountPeriod", c->bytAccountPeriod},
            {"blnQuick", window.blnQuick},
            {"blnIsPrinted", c->blnIsPrinted()},
            {"MenuVisible", c->MenuVisible},
            {"mstrConfirmInfo", window.mstrConfirmInfo}};
}

nlohmann::json BillWindowJson(const FrmAskPrice& window) {
    qv::ui::FormJsonOptions options;
    options.gridName = ctl::kGrid;
    // The controller's current editor is handed over when there is one; only when none is known is
    // FormToJson asked to find the editor itself.
    options.editor = window.clsAskPrice() ? window.clsAskPrice()->CurrentEditor() : nullptr;
    options.detectEditor = options.editor == nullptr;
    options.extra = {{"state", BillStateJson(window)}};
    return qv::ui::FormToJson(window.Form(), options);
}

bool WriteBillWindowSvg(const FrmAskPrice& window, const std::string& path) {
    // Passes on the writer's success flag unchanged.
    return qv::ui::WriteFormSvg(window.Form(), path);
}

}  // namespace qv

#pragma once
// The flexible-input control (`ctlFlexibleIn`): free typing matched by the host against master
// records. It keeps the matched code (`strID`), text and `ID`, shows an input panel, and raises
// add (0), change (1) and delete (2) as OnFlexEvent, and OnNoMatch with the prompt text it
// passes when a typed text matches no record. The records it matches against are the host's
// (SetChoices); leaving the control (Resolve) takes the record whose code, name or "code name"
// was typed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TextEditBase.h"

namespace qv::ui {

// A record the control can match: its code (strID) and the name shown once it is taken.
struct FlexibleChoice {
    std::string strID;
    std::string strName;
};

class FlexibleInput : public TextEditBase {
  public:
    FlexibleInput() : TextEditBase(ControlKind::FlexibleInput) {}
    std::unique_ptr<Control> Clone() const override {
        return std::make_unique<FlexibleInput>(*this);
    }

    const std::string& strID() const { return strId_; }
    void SetstrID(std::string v) { strId_ = std::move(v); }
    long ID() const { return id_; }
    void SetID(long v) { id_ = v; }
    bool PanelShown() const { return panelShown_; }
    void SetPanelShown(bool v) { panelShown_ = v; }
    long OrganizationID() const { return organizationId_; }
    void SetOrganizationID(long v) { organizationId_ = v; }
    long ReceiptTypeID() const { return receiptTypeId_; }
    void SetReceiptTypeID(long v) { receiptTypeId_ = v; }

    // The records typing is matched against.
    void SetChoices(std::vector<FlexibleChoice> choices) { choices_ = std::move(choices); }
    // The operator leaves the control: an empty text takes no record; a text that is a
    // record's code, name or "code name" takes it (its code, its name as the text, ID its
    // place in the list from 1); any other text keeps no record and is reported (OnNoMatch with
    // an empty prompt). False when the text matched nothing.
    bool Resolve();

    // The control reports an event: 0 add, 1 change, 2 delete.
    void RaiseFlexEvent(int event) { Fire(OnFlexEvent, event); }
    // The control reports a typed text that matches no record.
    void ReportNoMatch(const std::string& prompt) { Fire(OnNoMatch, prompt); }

    std::optional<double> ViewValue() const override { return static_cast<double>(id_); }
    void DefaultKeyDown(int keyCode, int shift) override;

    std::function<void(int event)> OnFlexEvent;
    std::function<void(const std::string& prompt)> OnNoMatch;

  private:
    std::vector<FlexibleChoice> choices_;
    std::string strId_;
    long id_ = 0;
    bool panelShown_ = false;
    long organizationId_ = 0;
    long receiptTypeId_ = 0;
};

}  // namespace qv::ui

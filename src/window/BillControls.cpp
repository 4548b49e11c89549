/*
 * Finds the bill window's controls once, by their design names, and keeps pointers to them so the
 * rest of the component reaches them by role. Single controls and most control arrays are resolved
 * in the constructor; field pairs and totals past index 0 get their slots only when LoadFieldPairs
 * and LoadTotals load copies. Every indexed access goes through At, which raises a usage error
 * naming the array and index for a slot out of range or not yet loaded. The tag accessors keep ids
 * and statuses as decimal text in label tags.
 */
#include "window/BillControls.h"

#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QuantityEdit.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UiError.h"

namespace qv {

namespace {

// Every element of a design-time array, or UsageError for the first one the design lacks.
template <class T, std::size_t N>
void Resolve(qv::ui::Form& form, const char* name, std::array<T*, N>& into, std::size_t count) {
    auto array = form.Array<T>(name);
    // Fills only the first count slots; the rest stay nullptr, which At reports as a missing
    // element.
    for (std::size_t i = 0; i < count; ++i) into[i] = &array(static_cast<int>(i));
}

// Element i of an array, loaded as a copy of element 0 when it is not there yet.
template <class T>
T* LoadCopy(qv::ui::Form& form, const char* name, int i) {
    auto array = form.Array<T>(name);
    // An element already on the form is returned as is, so calling a loader twice does not load a
    // second copy.
    return array.Exists(i) ? &array(i) : &array.Load(i);
}

}  // namespace

BillControls::BillControls(qv::ui::Form& form)
    : form_(form),
      back_(&form.Get<qv::ui::Label>(ctl::kBack)),
      title_(&form.Get<qv::ui::Label>(ctl::kTitle)),
      grid_(&form.Get<qv::ui::FlexGrid>(ctl::kGrid)),
      confirmInfo_(&form.Get<qv::ui::CommandButton>(ctl::kConfirmInfo)),
      noRight_(&form.Get<qv::ui::PictureBox>(ctl::kNoRight)),
      noQuery_(&form.Get<qv::ui::PictureBox>(ctl::kNoQuery)),
      textEditor_(&form.Get<qv::ui::TextBox>(ctl::kTextEditor)),
      spinEditor_(&form.Get<qv::ui::TextBox>(ctl::kSpinEditor)),
      numberEditor_(&form.Get<qv::ui::NumberEdit>(ctl::kNumberEditor)),
      dateEditor_(&form.Get<qv::ui::DateEdit>(ctl::kDateEditor)),
      templateList_(&form.Get<qv::ui::ComboBox>(ctl::kTemplateList)),
      flexibleEditor_(&form.Get<qv::ui::FlexibleInput>(ctl::kFlexibleEditor)),
      quantityEditor_(&form.Get<qv::ui::QuantityEdit>(ctl::kQuantityEditor)) {
    Resolve(form, ctl::kLookup, lookups_, lookups_.size());
    // Must come after the lookups are resolved, whose slots are nullptr until then; this order is
    // the order Editors returns.
    editors_ = {numberEditor_, lookups_[0], lookups_[1], textEditor_, dateEditor_, quantityEditor_};
    Resolve(form, ctl::kHead, heads_, heads_.size());
    Resolve(form, ctl::kMemo, memos_, memos_.size());
    Resolve(form, ctl::kNote, notes_, notes_.size());
    Resolve(form, ctl::kCheck, checks_, checks_.size());
    Resolve(form, ctl::kButton, buttons_, buttons_.size());
    // Pair 0 and total 0 are the design's; the others come with LoadFieldPairs and LoadTotals.
    Resolve(form, ctl::kFieldCaption, captions_, 1);
    Resolve(form, ctl::kField, fields_, 1);
    Resolve(form, ctl::kTotal, totals_, 1);
}

qv::ui::ReferenceList& BillControls::Lookup(int i) const {
    // At checks the index against both slots, so Lookup(2) or Lookup(-1) raises a usage error.
    return *At(lookups_, i, ctl::kLookup);
}

void BillControls::LoadFieldPairs() {
    // Pair by pair, caption before value: the window's order of controls follows.
    for (int i = 1; i < kFieldCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        captions_[k] = LoadCopy<qv::ui::Label>(form_, ctl::kFieldCaption, i);
        fields_[k] = LoadCopy<qv::ui::Label>(form_, ctl::kField, i);
    }
}

void BillControls::LoadTotals() {
    // Runs to kColumnCount inclusive, which fits because totals_ has kColumnCount + 1 slots; total
    // 0, resolved in the constructor, is the copy source.
    for (int i = 1; i <= kColumnCount; ++i)
        totals_[static_cast<std::size_t>(i)] = LoadCopy<qv::ui::Label>(form_, ctl::kTotal, i);
}

// The message names the array and index, e.g. a missing lblField(5) gives "control array element
// lblField(5) is not on the bill window".
void BillControls::NoElement(const char* name, int index) {
    throw qv::ui::UsageError(qv::ui::uierr::kNoElement, std::string("control array element ") +
                                                            name + "(" + std::to_string(index) +
                                                            ") is not on the bill window");
}

// Ids live as decimal text in a tag: SetPartnerId(42) writes "42" into the tag of the partner
// caption, and PartnerId parses it back with TextToLng.
long BillControls::PartnerId() const {
    return text::TextToLng(Head(head::kPartnerCaption).Tag());
}
void BillControls::SetPartnerId(long id) {
    Head(head::kPartnerCaption).SetTag(std::to_string(id));
}
long BillControls::ReceiptType() const {
    return text::TextToLng(Head(head::kTypeCaption).Tag());
}
void BillControls::SetReceiptType(long type) {
    Head(head::kTypeCaption).SetTag(std::to_string(type));
}
long BillControls::TemplateId() const {
    return text::TextToLng(Head(head::kTemplateCaption).Tag());
}
void BillControls::SetTemplateId(long id) {
    Head(head::kTemplateCaption).SetTag(std::to_string(id));
}
long BillControls::MakerId() const {
    return text::TextToLng(Memo(memo::kMaker).Tag());
}
void BillControls::SetMakerId(long id) {
    Memo(memo::kMaker).SetTag(std::to_string(id));
}
// The tag is read as a long and narrowed to int.
int BillControls::Status() const {
    return static_cast<int>(text::TextToLng(Memo(memo::kStatus).Tag()));
}
void BillControls::SetStatus(int status) {
    Memo(memo::kStatus).SetTag(std::to_string(status));
}
long BillControls::OrganizationId() const {
    return text::TextToLng(Field(field::kOrganization).Tag());
}
void BillControls::SetOrganizationId(long id) {
    Field(field::kOrganization).SetTag(std::to_string(id));
}
// Returns the tag text itself, unlike the numeric accessors, which parse it.
const std::string& BillControls::FlexibleCode() const {
    return Field(field::kFlexible).Tag();
}
void BillControls::SetFlexibleCode(std::string code) {
    Field(field::kFlexible).SetTag(std::move(code));
}

}  // namespace qv

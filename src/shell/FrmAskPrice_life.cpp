// The bill window's life: loading, becoming active, the host's notifications and closing.
#include <algorithm>
#include <cctype>

#include "commands/FrmAskPrice.h"
#include "commands/FrmAskPriceDesign.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/ScreenMetrics.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/NotBuilt.h"

namespace qv {

namespace {

constexpr int kHelpContext = 921001;
// The host is asked for this resource number, and when it returns a non-zero handle, the number
// itself (not the handle) is given to PicHasNotQuery.
constexpr long kNoQueryPicture = 11517;
// Form_QueryUnload releases this drawing resource when the window closes.
constexpr long kDrawingResource = 2001;
// This layout kind is passed to SaveFormLayout when the window closes.
constexpr int kLayoutKind = 4;

// Notification codes the window acts on.
namespace notice {
// ResponseMessage matches these codes against the main control's messages. Each match is removed
// from the list, and only kBillChanged also reloads the bill.
constexpr long kAcknowledge = 1;
constexpr long kItemsChanged = 9;
constexpr long kTemplatesChanged = 26;
constexpr long kNumberChanged = 62;
constexpr long kBillChanged = 71;
}  // namespace notice

// The comparison ignores case, so "True", "TRUE", "-1" and "1" read as true, and anything else, ""
// included, reads as false. The text is taken by value, so lowering it leaves the caller's string
// unchanged.
bool ReadsTrue(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true" || text == "-1" || text == "1";
}

}  // namespace

// The constructor only wires handlers; the controller exists only after Form_Load. OnResize
// therefore checks controller_, and it also stays quiet while resizeMuted_ is set.
FrmAskPrice::FrmAskPrice(shell::HostContext& ctx) : ctx_(ctx), form_("FrmAskPrice") {
    form_.SetDesign([](qv::ui::Form& f) { commands::DesignAskPriceWindow(f); });
    form_.OnLoad = [this] { Form_Load(); };
    form_.OnActivate = [this] { Form_Activate(); };
    form_.OnQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    form_.OnResize = [this] {
        if (controller_ && !resizeMuted_) controller_->Form_Resize();
    };
}

FrmAskPrice::~FrmAskPrice() {
    // This covers a window that never went through the release in Form_QueryUnload.
    if (controller_) controller_->Release();
}

void FrmAskPrice::EnsureLoaded() {
    // Load fires OnLoad, and so Form_Load; the Loaded check keeps it from running twice.
    if (!form_.Loaded()) form_.Load();
}

void FrmAskPrice::Form_Load() {
    using namespace qv::ui;
    // 1. Calendar editor borderless; the no-right picture flat and borderless.
    auto& date = form_.Get<DateEdit>("dtmInput");
    if (date.BorderStyle() != 0) date.SetBorderStyle(0);
    auto& noRight = form_.Get<PictureBox>("picNoRight");
    noRight.SetAppearance(0);
    noRight.SetBorderStyle(0);

    // 2.-3.
    blnJustLoaded = true;
    blnCommandBusy = false;
    form_.SetCaption("询价单");
    lngReceiptTypeID = kAskPriceReceiptType;

    // 4. The controller attaches to this window.
    controller_ = std::make_unique<CAskPrice>(ctx_);
    controller_->ReceiptTypeID = kAskPriceReceiptType;
    controller_->SetForm(&form_);
    // WireEvents needs both the controller and the controls SetForm prepared, so it comes after
    // SetForm.
    WireEvents();

    // 5. The host prepares the window's look.
    if (ctx_.clsBaseClass) {
        // This mutes the controller's Form_Resize while the host changes the window's look.
        resizeMuted_ = true;
        shell::IgnoreFailure([&] { ctx_.clsBaseClass->BaseTools().PrepareFormLook(&form_); });
        resizeMuted_ = false;
    }

    // 6. Receipt type in the hidden head labels.
    auto head = form_.Array<Label>("lblHead");
    // The tag holds the receipt type as decimal text.
    head(2).SetTag(std::to_string(kAskPriceReceiptType));
    head(3).SetCaption("询价单");

    // 7. The operator's quick-entry switch.
    if (ctx_.clsBaseClass && ctx_.clsAccountBase)
        blnQuick = ReadsTrue(ctx_.clsBaseClass->BaseTools().GetSetting(
            ctx_.clsAccountBase->strRegistryName(), QuickSection(), "Quick", "False"));

    // 8.-9.
    form_.Array<Label>("lblMemo")(4).SetForeColor(Rgb(255, 0, 0));
    blnClear = false;
    mstrConfirmInfo = " ";
    form_.SetHelpContextID(kHelpContext);
    strHelpFile = "QvAskPrice.chm";

    // 10. The picture shown when a stored bill's content may not be viewed.
    if (ctx_.mainForm && ctx_.mainForm->mclsDllInterface().loadPictureRes(kNoQueryPicture, 0))
        form_.Get<PictureBox>("PicHasNotQuery").SetPicture(static_cast<int>(kNoQueryPicture));
}

void FrmAskPrice::WireEvents() {
    using namespace qv::ui;
    CAskPrice* c = controller_.get();
    c->OnResponseMessage = [this] { ResponseMessage(); };
    c->OnShowStoredBill = [this](long id) { ShowAOldBill(id); };
    c->OnUpdateMenus = [this] { UpdateMainEditMenu(); };
    // blnQuick is read at each call, so a later change to the switch is seen at once.
    c->OnQuickEntry = [this] { return blnQuick; };
    auto buttons = form_.Array<CommandButton>("cmdButton");
    // Button 0 shows the next bill and button 1 the previous one.
    buttons(0).OnClick = [this] { ShowNextBill(); };
    buttons(1).OnClick = [this] { ShowPreviousBill(); };
    auto head = form_.Array<Label>("lblHead");
    head(5).OnChange = [c] { c->TemplateCaptionChanged(); };
    head(1).OnChange = [c] { c->PartnerCaptionChanged(); };
    form_.Get<ComboBox>("cmbInput").OnClick = [c] { c->TemplateListClick(); };
    form_.Get<FlexGrid>("grdCol").OnScroll = [c] { c->grdCol_Scroll(); };
    // Bind applies to each element: New, Edit and Delete pass 0, 1 and 2.
    form_.Array<ReferenceList>("refInput").Bind([c](ReferenceList& r) {
        r.OnNew = [c] { c->refNewEditDel(0); };
        r.OnEdit = [c] { c->refNewEditDel(1); };
        r.OnDelete = [c] { c->refNewEditDel(2); };
    });
}

std::string FrmAskPrice::QuickSection() const {
    const long op = ctx_.clsAccountBase ? ctx_.clsAccountBase->CurrentOperator().lngOperatorID : 0;
    // For example, operator 42 gives "lngReceiptTypeID42", and without an account set the section
    // is "lngReceiptTypeID0". Form_Load and SaveQuick both use it, so they read and write the same
    // place.
    return "lngReceiptTypeID" + std::to_string(op);
}

void FrmAskPrice::SaveQuick() {
    if (!ctx_.clsBaseClass || !ctx_.clsAccountBase) return;
    // The value is written as "True" or "False", which ReadsTrue reads back.
    ctx_.clsBaseClass->BaseTools().SaveSetting(ctx_.clsAccountBase->strRegistryName(),
                                               QuickSection(), "Quick",
                                               blnQuick ? "True" : "False");
}

void FrmAskPrice::Form_Activate() {
    using namespace qv::ui;
    // 1. This window is the host's active form.
    if (ctx_.mainForm && ctx_.mainForm->ActiveForm() != &form_)
        ctx_.mainForm->SetActiveForm(&form_);
    form_.Get<PictureBox>("picNoRight").SetAppearance(0);

    // 2. Nothing more before the host has registered the window.
    if (!mclsMainControl || !ctx_.clsSys || !controller_) return;

    // 3. Without the organization's entry flag no orders and no execution status.
    if (ctx_.clsAccountBase && !OrganizationMayEnter()) {
        // Buttons 5 and 4 are the order and execution-status buttons.
        controller_->SetcmdButtonEnabled(5, false);
        controller_->SetcmdButtonEnabled(4, false);
    }
    // 4.
    ctx_.clsSys->SetActiveChild(std::to_string(form_.hWnd()));
    // 5. Approval status and remark as stored.
    IdToOther(controller_->lngNowID);
    // atoi turns an empty or non-numeric tag into 0. IdToOther runs first and fills the tag for
    // lngNowID.
    ShowConfirmState(std::atoi(form_.Array<Label>("lblMemo")(4).Tag().c_str()));
    // 6.
    ResponseMessage();
    // 7. A bill always names a template.
    auto head = form_.Array<Label>("lblHead");
    // An empty tag or "0" is replaced by template 1, and its name is shown when the lookup finds
    // one.
    if (head(4).Tag().empty() || head(4).Tag() == "0") {
        head(4).SetTag("1");
        std::string code, name;
        if (ctx_.clsBusinessPub &&
            ctx_.clsBusinessPub->GetCodeName(lookup::kTemplate, 1, code, name))
            head(5).SetCaption(name);
    }
    // 8. The host's edit menu follows the bill.
    UpdateMainEditMenu();
    blnJustLoaded = false;
    // 9. A window lost off the screen comes back.
    const int screenWidth = qv::ui::Screen().screenWidth;
    // For example, Left -5000 with Width 4000 puts the right edge at -1000, below 0, so the window
    // moves to 300.
    if (form_.Left() + form_.Width() < 0 || form_.Left() > screenWidth) form_.SetLeft(300);
    // 10.
    mstrConfirmInfo = " ";
    RestoreFocus();
}

void FrmAskPrice::ChildActive() {
    // Each step is wrapped on its own, so one that fails does not keep the others from running.
    if (!mclsMainControl) return;
    shell::IgnoreFailure([&] { ResponseMessage(); });
    shell::IgnoreFailure([&] {
        if (ctx_.clsSys) ctx_.clsSys->SetActiveChild(std::to_string(form_.hWnd()));
    });
    shell::IgnoreFailure([&] { UpdateMainEditMenu(); });
    shell::IgnoreFailure([&] { RestoreFocus(); });
}

void FrmAskPrice::ResponseMessage() {
    if (!mclsMainControl || !controller_) return;
    auto& messages = mclsMainControl->Messages();
    for (const long code : messages.Codes()) {
        const std::string key = std::to_string(code);
        switch (code) {
            case notice::kAcknowledge:
            case notice::kItemsChanged:
            case notice::kNumberChanged:
                // Items and numbers are read afresh whenever they are next used.
                messages.Remove(key);
                break;
            case notice::kTemplatesChanged:
                messages.Remove(key);
                break;
            case notice::kBillChanged:
                messages.Remove(key);
                // A new, unsaved bill (lngNowID 0 or below) is left as it is; only a stored bill
                // is reloaded.
                if (controller_->lngNowID > 0) {
                    controller_->blnIsChanged = false;
                    ShowAOldBill(controller_->lngNowID);
                }
                break;
            default:
                break;  // not ours: left for whoever it is meant for
        }
    }
}

void FrmAskPrice::RestoreFocus() {
    if (!controller_) return;
    // Focus goes only to an editor that is on screen and visible, never to one moved off-screen.
    if (auto* editor = controller_->CurrentEditor();
        editor && !editor->IsParked() && editor->Visible())
        shell::IgnoreFailure([&] { editor->SetFocus(); });
}

void FrmAskPrice::Form_QueryUnload(int& cancel, int) {
    // 1. Without the host or the controller the window just closes.
    if (!ctx_.clsSys || !controller_) {
        // Resetting destroys the controller, whose destructor calls Release.
        controller_.reset();
        if (ctx_.clsBaseClass)
            shell::IgnoreFailure([&] { ctx_.clsBaseClass->WaitWindow().Unload(); });
        return;
    }
    // 2. A changed bill asks to be saved first.
    bool mayClose = true;
    // mayClose starts true, so the window closes unless AskSaveOnClose returns false.
    shell::IgnoreFailure([&] { mayClose = AskSaveOnClose(); });
    if (!mayClose) {
        // A non-zero cancel keeps the window open, and the host is told through SetCancelUnload.
        cancel = 1;
        if (ctx_.clsBaseClass)
            shell::IgnoreFailure([&] { ctx_.clsBaseClass->SetCancelUnload(true); });
        return;
    }
    // 3. Layout kept, controller released, host resources given back, window forgotten.
    shell::IgnoreFailure([&] {
        // The layout, columns included, is saved while the controller still holds the window.
        if (ctx_.clsBusinessPub) ctx_.clsBusinessPub->SaveFormLayout(&form_, kLayoutKind, true);
    });
    shell::IgnoreFailure([&] {
        // Release runs before reset, so the destructor's Release then finds frm_ null.
        controller_->Release();
        controller_.reset();
    });
    shell::IgnoreFailure([&] {
        if (!ctx_.clsBaseClass) return;
        ctx_.clsBaseClass->BaseTools().ReleaseFormLook(&form_);
        ctx_.clsBaseClass->BaseTools().ReleasePicture(kDrawingResource);
    });
    shell::IgnoreFailure([&] { ctx_.clsSys->ChildRegistry(&form_, false); });
    // Once this is null, ChildActive and ResponseMessage return at once, and Form_Activate stops
    // after its first step.
    mclsMainControl.reset();
}

void FrmAskPrice::RegisterWithHost() {
    if (!ctx_.clsSys) return;
    mclsMainControl = ctx_.clsSys->ChildRegistry(&form_, true);
    // If the host hands out no main control, no callbacks are set and activation stays limited.
    if (!mclsMainControl) return;
    mclsMainControl->ChildActive = [this] { ChildActive(); };
    mclsMainControl->ReceiptPosition = [this] { LocateBill(); };
    mclsMainControl->ReceiptList = [this] { ReceiptList(); };
}

long FrmAskPrice::getID() const {
    // Returns 0 when no controller exists, that is before loading or after closing.
    return controller_ ? controller_->lngNowID : 0;
}

}  // namespace qv

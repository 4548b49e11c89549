// The bill window's life: loading, becoming active, the host's notifications and closing.
#include <algorithm>
#include <cctype>

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/UiError.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/NotBuilt.h"
#include "window/FrmAskPrice.h"
#include "window/FrmAskPriceDesign.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

// Notification codes the window acts on.
namespace notice {
constexpr long kAcknowledge = 1;
constexpr long kItemsChanged = 9;
constexpr long kTemplatesChanged = 26;
constexpr long kNumberChanged = 62;
constexpr long kBillChanged = 71;
}  // namespace notice

bool ReadsTrue(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true" || text == "-1" || text == "1";
}

}  // namespace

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
    if (controller_) controller_->Release();
}

void FrmAskPrice::EnsureLoaded() {
    if (!form_.Loaded()) form_.Load();
}

BillControls& FrmAskPrice::Ui() const {
    if (!controls_)
        throw qv::ui::UsageError(qv::ui::uierr::kInvalidCall, "the bill window is not loaded");
    return *controls_;
}

void FrmAskPrice::Form_Load() {
    using namespace qv::ui;
    // The controls of this load; the calendar editor borderless; the no-right picture flat
    // and borderless.
    controls_ = std::make_unique<BillControls>(form_);
    BillControls& ui = *controls_;
    auto& date = ui.DateEditor();
    if (date.BorderStyle() != 0) date.SetBorderStyle(0);
    auto& noRight = ui.NoRight();
    noRight.SetAppearance(0);
    noRight.SetBorderStyle(0);

    // A fresh window of the quotation bill; it has proposed no number yet.
    blnJustLoaded = true;
    blnCommandBusy = false;
    blnNumberProposed = false;
    form_.SetCaption("询价单");
    lngReceiptTypeID = kAskPriceReceiptType;

    // The controller attaches to this window.
    controller_ = std::make_unique<CAskPrice>(ctx_);
    controller_->ReceiptTypeID = kAskPriceReceiptType;
    controller_->SetForm(&ui);
    WireEvents();

    // The host prepares the window's look.
    if (ctx_.clsBaseClass) {
        resizeMuted_ = true;
        shell::IgnoreFailure([&] { ctx_.clsBaseClass->BaseTools().PrepareFormLook(&form_); });
        resizeMuted_ = false;
    }

    // Receipt type in the hidden head labels.
    ui.SetReceiptType(kAskPriceReceiptType);
    ui.Head(head::kType).SetCaption("询价单");

    // The operator's quick-entry switch.
    if (ctx_.clsBaseClass && ctx_.clsAccountBase)
        blnQuick = ReadsTrue(ctx_.clsBaseClass->BaseTools().GetSetting(
            ctx_.clsAccountBase->strRegistryName(), QuickSection(), "Quick", "False"));

    // The status in red; no remark; the help of this window.
    ui.Memo(memo::kStatus).SetForeColor(Rgb(255, 0, 0));
    blnClear = false;
    mstrConfirmInfo = " ";
    form_.SetHelpContextID(window::kHelpContext);
    strHelpFile = window::kHelpFile;

    // The picture shown when a stored bill's content may not be viewed.
    if (ctx_.mainForm &&
        ctx_.mainForm->mclsDllInterface().loadPictureRes(window::picture::kNoAccess, 0))
        ui.NoQuery().SetPicture(static_cast<int>(window::picture::kNoAccess));
}

void FrmAskPrice::WireEvents() {
    using namespace qv::ui;
    CAskPrice* c = controller_.get();
    c->OnResponseMessage = [this] { ResponseMessage(); };
    c->OnShowStoredBill = [this](long id) { ShowAOldBill(id); };
    c->OnUpdateMenus = [this] { UpdateMainEditMenu(); };
    c->OnQuickEntry = [this] { return blnQuick; };
    BillControls& ui = Ui();
    for (qv::ui::CommandButton* b : ui.Buttons()) {
        const int i = b->Index();
        b->OnClick = [this, i] { cmdButton_Click(i); };
    }
    ui.ConfirmInfo().OnClick = [this] { ConfirmInfoClick(); };
    // A number the controller took after a conflict is the window's proposal from now on; a
    // proposal of this window that it replaced is given back by the next save.
    c->OnNumberProposed = [this](const std::string& number) {
        if (blnNumberProposed && number != strNewReceiptNO)
            replacedProposals_.emplace_back(strNewReceiptNO, NewReceiptDate);
        strNewReceiptNO = number;
    };
    ui.Head(head::kTemplate).OnChange = [c] { c->TemplateCaptionChanged(); };
    ui.Head(head::kPartner).OnChange = [c] { c->PartnerCaptionChanged(); };
    ui.TemplateList().OnClick = [c] { c->TemplateListClick(); };
    ui.Grid().OnScroll = [c] { c->grdCol_Scroll(); };
    form_.Array<ReferenceList>(ctl::kLookup).Bind([c](ReferenceList& r) {
        r.OnNew = [c] { c->refNewEditDel(0); };
        r.OnEdit = [c] { c->refNewEditDel(1); };
        r.OnDelete = [c] { c->refNewEditDel(2); };
    });
    WireEditorEvents();
    WireKeyEvents();
}

std::string FrmAskPrice::QuickSection() const {
    const long op = ctx_.clsAccountBase ? ctx_.clsAccountBase->CurrentOperator().lngOperatorID : 0;
    return "lngReceiptTypeID" + std::to_string(op);
}

void FrmAskPrice::SaveQuick() {
    if (!ctx_.clsBaseClass || !ctx_.clsAccountBase) return;
    ctx_.clsBaseClass->BaseTools().SaveSetting(ctx_.clsAccountBase->strRegistryName(),
                                               QuickSection(), "Quick",
                                               blnQuick ? "True" : "False");
}

void FrmAskPrice::Form_Activate() {
    using namespace qv::ui;
    BillControls& ui = Ui();
    // This window is the host's active form.
    if (ctx_.mainForm && ctx_.mainForm->ActiveForm() != &form_)
        ctx_.mainForm->SetActiveForm(&form_);
    ui.NoRight().SetAppearance(0);

    // Nothing more before the host has registered the window.
    if (!mclsMainControl || !ctx_.clsSys || !controller_) return;

    // Without the organization's entry flag no orders and no execution status.
    if (ctx_.clsAccountBase && !OrganizationMayEnter()) {
        controller_->SetcmdButtonEnabled(button::kExecution, false);
        controller_->SetcmdButtonEnabled(button::kMakeOrders, false);
    }
    // The host's active child is this window.
    ctx_.clsSys->SetActiveChild(std::to_string(form_.hWnd()));
    // Approval status and remark as stored.
    IdToOther(controller_->lngNowID);
    ShowConfirmState(ui.Status());
    // An approval made elsewhere meanwhile locks what an approved bill locks.
    if (controller_->lngNowID > 0) ApplyVoidBoxRule();
    if (ui.Status() == status::kApproved)
        controller_->SetcmdButtonEnabled(button::kSelectSources, false);
    // The approval button that the print state or the void box took away stays away.
    if ((controller_->blnIsPrinted() && !controller_->blnPrintPrintedBill()) ||
        ui.Check(check::kVoid).Value() != 0)
        controller_->SetcmdButtonEnabled(button::kApproval, false);
    // Notifications that came while the window was inactive.
    ResponseMessage();
    // A bill always names a template.
    if (ui.TemplateId() == 0) {
        ui.SetTemplateId(1);
        std::string code, name;
        if (ctx_.clsBusinessPub &&
            ctx_.clsBusinessPub->GetCodeName(lookup::kTemplate, 1, code, name))
            ui.Head(head::kTemplate).SetCaption(name);
    }
    // The host's edit menu follows the bill.
    UpdateMainEditMenu();
    blnJustLoaded = false;
    // A window lost off the screen comes back.
    const int screenWidth = qv::ui::Screen().screenWidth;
    if (form_.Left() + form_.Width() < 0 || form_.Left() > screenWidth) form_.SetLeft(300);
    // The cursor comes back to its place (the remark stays the one read for the bill).
    if (controller_) controller_->ReSetFocus();
}

void FrmAskPrice::ChildActive() {
    if (!mclsMainControl) return;
    shell::IgnoreFailure([&] { ResponseMessage(); });
    shell::IgnoreFailure([&] {
        if (ctx_.clsSys) ctx_.clsSys->SetActiveChild(std::to_string(form_.hWnd()));
    });
    shell::IgnoreFailure([&] { UpdateMainEditMenu(); });
    shell::IgnoreFailure([&] {
        if (controller_) controller_->ReSetFocus();
    });
}

void FrmAskPrice::ResponseMessage() {
    if (!mclsMainControl || !controller_) return;
    auto& messages = mclsMainControl->Messages();
    for (const long code : messages.Codes()) {
        const std::string key = std::to_string(code);
        switch (code) {
            case notice::kAcknowledge:
                messages.Remove(key);
                break;
            case notice::kNumberChanged:
                // Another workstation renumbered bills: the stored bill shows its number now.
                messages.Remove(key);
                shell::IgnoreFailure([&] { controller_->ReGetBillNO(); });
                break;
            case notice::kItemsChanged:
                // Items were added or changed: the item column offers the new list.
                messages.Remove(key);
                controller_->AddReferOfItem(true);
                break;
            case notice::kTemplatesChanged:
                // The templates changed: the template box open on the head offers them anew.
                if (controller_->bytRegion == region::kHead && controller_->bytIndex > head::kType)
                    controller_->Head_Click(head::kTemplate, false);
                messages.Remove(key);
                break;
            case notice::kBillChanged:
                messages.Remove(key);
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

void FrmAskPrice::Form_QueryUnload(int& cancel, int) {
    // Without the host or the controller the window just closes.
    if (!ctx_.clsSys || !controller_) {
        controller_.reset();
        if (ctx_.clsBaseClass)
            shell::IgnoreFailure([&] { ctx_.clsBaseClass->WaitWindow().Unload(); });
        return;
    }
    // A changed bill asks to be saved first.
    // A prompt that fails keeps the window, and the operator's input, open.
    bool mayClose = false;
    shell::IgnoreFailure([&] { mayClose = AskSaveOnClose(); });
    if (!mayClose) {
        cancel = 1;
        if (ctx_.clsBaseClass)
            shell::IgnoreFailure([&] { ctx_.clsBaseClass->SetCancelUnload(true); });
        return;
    }
    // Layout kept, controller released, host resources given back, window forgotten.
    shell::IgnoreFailure([&] {
        if (ctx_.clsBusinessPub)
            ctx_.clsBusinessPub->SaveFormLayout(&form_, window::kLayoutKind, true);
    });
    shell::IgnoreFailure([&] {
        controller_->Release();
        controller_.reset();
    });
    shell::IgnoreFailure([&] {
        if (!ctx_.clsBaseClass) return;
        ctx_.clsBaseClass->BaseTools().ReleaseFormLook(&form_);
        ctx_.clsBaseClass->BaseTools().ReleasePicture(window::picture::kDrawing);
    });
    shell::IgnoreFailure([&] { ctx_.clsSys->ChildRegistry(&form_, false); });
    mclsMainControl.reset();
}

void FrmAskPrice::RegisterWithHost() {
    if (!ctx_.clsSys) return;
    mclsMainControl = ctx_.clsSys->ChildRegistry(&form_, true);
    if (!mclsMainControl) return;
    mclsMainControl->ChildActive = [this] { ChildActive(); };
    mclsMainControl->ReceiptPosition = [this] { LocateBill(); };
    mclsMainControl->ReceiptList = [this] { ReceiptList(); };
    WireHostCommands();
    WireLineCommands();
}

long FrmAskPrice::getID() const {
    return controller_ ? controller_->lngNowID : 0;
}

}  // namespace qv

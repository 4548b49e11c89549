#pragma once
// Numbers the bill shares with its host: its receipt type, the rights it asks for, the
// lookup types it names, and the message-box flags and answers it uses.
namespace qv {

// The quotation bill's receipt type.
inline constexpr long kAskPriceReceiptType = 119;

// What the bill tells the host's system service after writing, deleting or voiding a bill.
inline constexpr long kNoticeBillWritten = 265;

namespace right {
inline constexpr long kEdit = 1316;             // entering and changing bills
inline constexpr long kQueryOthers = 1317;      // seeing bills of other makers
inline constexpr long kPrintUnapproved = 1322;  // printing a bill that is not approved
inline constexpr long kDeletePrinted = 1323;
inline constexpr long kModifyPrinted = 1324;
inline constexpr long kPrintPrinted = 1325;
inline constexpr long kNumberForm = 1560;  // the number query and reorganisation form
}  // namespace right

namespace lookup {
inline constexpr long kPartner = 1;
inline constexpr long kDepartment = 2;
inline constexpr long kCurrency = 5;
inline constexpr long kTerm = 6;
inline constexpr long kPosition = 10;
inline constexpr long kTemplate = 21;
inline constexpr long kAddress = 24;  // the partner's delivery addresses
inline constexpr long kUnit = 28;
inline constexpr long kTax = 29;
inline constexpr long kOperator = 34;
inline constexpr long kEmployee = 55;
inline constexpr long kBillItems = -19;  // the record service's item list of a bill
inline constexpr long kFlexible = -4;    // the flexible-accounting codes
// The lookup types (and data-right kinds) of custom items 0 to 5.
inline constexpr long kCustoms[] = {20, 12, 13, 14, 15, 16};
// A partner list narrowed to suppliers.
inline constexpr long kSuppliersOnly = 1;
}  // namespace lookup

// Windows message-box flags as the bill uses them.
namespace msgflag {
inline constexpr int kOkOnly = 0;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;
inline constexpr int kOkExclamation = 8240;  // task-modal
inline constexpr int kOkExclamationNoDefault = 8496;
inline constexpr int kOkStop = 8208;
inline constexpr int kOkInformation = 8256;
inline constexpr int kYesNoCancelQuestion = 8227;
inline constexpr int kYesNoQuestion = 8228;
inline constexpr int kYesNoQuestionNoDefault = 8484;
}  // namespace msgflag

// Buttons a message box answers with.
namespace answer {
inline constexpr int kOK = 1;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace answer

}  // namespace qv

#pragma once
// What a printed quotation bill shows, read from the stored bill: the template's title, the
// partner, the header fields the template shows in its order, the lines in the printed
// columns with the template's (or the print layout's) captions and widths, the note, the
// maker and the approval state. Texts are as stored (trimmed), numbers as the bill window
// shows them but with their minus sign.
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "shell/HostServices.h"

namespace qv::host {

struct PrintedField {
    int intIndex = 0;  // header field 0 to 19
    std::string strCaption;
    std::string strValue;
};

struct PrintedColumn {
    int intColumn = 0;  // grid column 1 to 46
    std::string strCaption;
    int intWidth = 0;  // characters
    bool blnNumber = false;
};

struct PrintedBill {
    long lngBillID = 0;
    long lngTemplateID = 0;
    std::string strTitle;
    std::string strPartner;  // code and name
    std::string strNumber;
    std::vector<PrintedField> fields;
    std::vector<PrintedColumn> columns;
    std::vector<std::vector<std::string>> rows;  // one text per printed column
    std::string strNote;
    std::string strMaker;
    std::string strStatus;  // the approval state's text
    bool blnVoid = false;
};

// Which columns a bill prints: form A the template's own shown columns in grid order, form B
// the columns of a print layout (the template's own when the layout names none).
struct PrintForm {
    bool blnFormA = true;
    long lngPrintFormatID = 0;
};

// The form a stored bill prints in: its template's print layout as the host's GetPrintFormat
// gives it (form A when the template has none).
PrintForm PrintFormOf(db::Connection& conn, shell::clsBusinessPub& pub, long lngBillID);

// The title a bill's template gives it ("报价单"); the receipt type's name when it gives none.
std::string TemplateTitle(db::Connection& conn, long lngTemplateID);

// The refusal for a bill that is not (or no longer) stored.
inline constexpr const char* kBillGone = "单据不存在或已被删除，不能打印！";

// Reads a stored bill for printing, prices with the account set's price decimals as the
// window shows them; throws PrintError when there is no such bill.
PrintedBill ReadPrintedBill(db::Connection& conn, shell::clsBusinessPub& pub, int bytPriceDec,
                            long lngBillID, const PrintForm& form);

}  // namespace qv::host

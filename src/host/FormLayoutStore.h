#pragma once
// Layouts operators leave behind (a window's place and size, a list's columns), kept as text
// in FormLayout per operator, name and layout kind.
#include <string>

#include "platform/db/Connection.h"

namespace qv::host {

// The stored text; empty when there is none.
std::string ReadFormLayout(db::Connection& conn, long lngOperatorID, const std::string& strName,
                           int intKind);
// Stores the text in place of the one stored before; false when the database refused.
bool WriteFormLayout(db::Connection& conn, long lngOperatorID, const std::string& strName,
                     int intKind, const std::string& strLayout);

}  // namespace qv::host

#pragma once
// The master table behind each lookup type, and the code-and-name reads over it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "shell/HostServices.h"

namespace qv::host {

struct LookupTable {
    long lngReferType = 0;
    const char* table = "";
    const char* idColumn = "";
    const char* codeColumn = "";  // "" when the table has no code: the code reads as ""
    const char* nameColumn = "";
    bool hasInactive = false;  // blnIsInActive
    bool hasDetail = false;    // blnIsDetail (a tree)
};

// The table of a lookup type; nullptr for types whose table the account set does not keep.
// Data-right kinds use the same numbers (3 and 55 are both employees).
const LookupTable* FindLookup(long lngReferType);

// Code and name of a record (trimmed); false when the type or the record is unknown.
bool ReadCodeName(db::Connection& conn, long lngReferType, long lngID, std::string& strCode,
                  std::string& strName);

// Codes and names of the records of many ids, each as ReadCodeName reads it (ids without a
// record are left out): one query per chunk of ids.
std::map<long, shell::CodeName> ReadCodeNames(db::Connection& conn, long lngReferType,
                                              const std::vector<long>& lngIDs);

// Codes and names of records of several lookup types (a bill header's references), each as
// ReadCodeName reads it (pairs without a record are left out): one query for every type whose
// code and name are texts, the others each alone.
std::map<std::pair<long, long>, shell::CodeName> ReadCodeNamesOfKinds(
    db::Connection& conn, const std::vector<std::pair<long, long>>& refs);

// The id of the record whose code, name or "code name" is the trimmed text; 0 when none.
long FindIdOfText(db::Connection& conn, long lngReferType, const std::string& strText);

// The record is a leaf of its tree; true for tables without a tree and for id 0 or less,
// false for an unknown record.
bool IsDetailRecord(db::Connection& conn, long lngReferType, long lngID);

}  // namespace qv::host

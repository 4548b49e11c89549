# Writes every schema/*.sql file into one C++ source as raw string literals,
# reachable through qv::schema::EmbeddedSql(name).
file(GLOB files ${SQL_DIR}/*.sql)
list(SORT files)
set(body "// Generated from schema/*.sql; do not edit.\n#include <string_view>\n#include <map>\n#include <string>\nnamespace qv::schema {\nconst std::map<std::string, std::string_view>& EmbeddedSqlFiles() {\n  static const std::map<std::string, std::string_view> files = {\n")
foreach(f ${files})
  get_filename_component(name ${f} NAME)
  file(READ ${f} text)
  string(APPEND body "    {\"${name}\", R\"__sql__(${text})__sql__\"},\n")
endforeach()
string(APPEND body "  };\n  return files;\n}\n}  // namespace qv::schema\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)

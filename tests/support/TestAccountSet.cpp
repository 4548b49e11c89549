#include "tests/support/TestAccountSet.h"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <vector>

#include "platform/db/DbError.h"
#include "schema/AccountSet.h"

namespace qv::testing {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string ServerTarget() {
    std::string target = Env("QV_TEST_DB");
    if (target.empty() || target == "sqlite") return "";
    if (target == "postgresql") {
        target = Env("QV_TEST_PG_URL");
        if (target.empty())
            throw std::runtime_error(
                "the tests on the server engine need QV_TEST_PG_URL, the connection string of a "
                "running server (scripts/test starts one)");
    }
    if (!db::IsServerTarget(target))
        throw std::runtime_error(
            "QV_TEST_DB is neither \"sqlite\", \"postgresql\" nor a "
            "postgresql:// connection string");
    return target;
}

// The same server with another database: the path of the connection string replaced.
std::string WithDatabase(const std::string& target, const std::string& name) {
    const std::size_t hostStart = target.find("://") + 3;
    const std::size_t slash = target.find('/', hostStart);
    const std::size_t query = target.find('?', hostStart);
    const std::string rest = query == std::string::npos ? "" : target.substr(query);
    const std::size_t hostEnd = slash != std::string::npos   ? slash
                                : query != std::string::npos ? query
                                                             : target.size();
    return target.substr(0, hostEnd) + "/" + name + rest;
}

// Database names are made here, never taken from outside; they are still checked before
// they are written into a statement (a database name cannot be a bound value).
const std::string& Checked(const std::string& name) {
    static const std::regex re("[a-z_][a-z0-9_]{0,62}");
    if (!std::regex_match(name, re)) throw std::logic_error("bad database name: " + name);
    return name;
}

// The databases this process made, dropped when it ends.
class Databases {
  public:
    static Databases& Instance() {
        static Databases d;
        return d;
    }
    ~Databases() {
        // A child process forked by a test leaves the parent's databases alone.
        if (made_.empty() || ::getpid() != owner_) return;
        try {
            auto admin = db::Open(server_);
            // Checked when they were made; the checker may be gone while the process ends.
            for (const std::string& name : made_)
                admin->ExecuteScript("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
        } catch (const std::exception&) {
            // The cluster of a test run is removed with everything in it.
        }
    }

    // A new database: empty, or a copy of the template with the schema (and the demo).
    std::string Make(bool schema, bool demo) {
        std::lock_guard<std::mutex> lock(mutex_);
        server_ = ServerTarget();
        auto admin = db::Open(server_);
        const std::string name =
            Checked("qv_t_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
        std::string create = "CREATE DATABASE " + name;
        if (schema) create += " TEMPLATE " + Template(*admin, demo) + " STRATEGY FILE_COPY";
        admin->ExecuteScript(create);
        made_.push_back(name);
        return WithDatabase(server_, name);
    }

  private:
    // A template per content and schema text, made once per server by whichever test comes
    // first (the others wait on an advisory lock).
    std::string Template(db::Connection& admin, bool demo) {
        std::size_t h = 0;
        for (const auto& [file, text] : schema::EmbeddedSqlFiles())
            h = h * 31 + std::hash<std::string_view>{}(text);
        const std::string name = Checked((demo ? "qv_tmpl_demo_" : "qv_tmpl_empty_") +
                                         std::to_string(h % 1000000000000ULL));
        admin.Query("SELECT pg_advisory_lock(72015)");
        try {
            if (admin.QueryLong("SELECT COUNT(*) FROM pg_database WHERE datname = $1", {name}) ==
                0) {
                admin.ExecuteScript("CREATE DATABASE " + name + "_new");
                {
                    auto t = db::Open(WithDatabase(server_, name + "_new"));
                    schema::CreateAccountSet(*t, demo);
                }
                // Renamed when complete, so an interrupted run leaves no half template.
                admin.ExecuteScript("ALTER DATABASE " + name + "_new RENAME TO " + name);
            }
        } catch (...) {
            admin.Query("SELECT pg_advisory_unlock(72015)");
            throw;
        }
        admin.Query("SELECT pg_advisory_unlock(72015)");
        return name;
    }

    std::mutex mutex_;
    const pid_t owner_ = ::getpid();
    std::string server_;
    std::vector<std::string> made_;
    int count_ = 0;
};

}  // namespace

bool TestsOnServer() {
    return !ServerTarget().empty();
}

std::unique_ptr<db::Connection> OpenTestAccountSet(bool withDemo) {
    if (!TestsOnServer()) {
        auto conn = db::Open(":memory:");
        schema::CreateAccountSet(*conn, withDemo);
        return conn;
    }
    return db::Open(Databases::Instance().Make(true, withDemo));
}

void WithoutForeignKeys(db::Connection& conn, const std::string& script) {
    // The server checks foreign keys in triggers that a replica session does not fire.
    if (TestsOnServer()) {
        conn.ExecuteScript("SET session_replication_role = replica;" + script +
                           ";SET session_replication_role = DEFAULT");
    } else {
        conn.ExecuteScript("PRAGMA foreign_keys = OFF;" + script + ";PRAGMA foreign_keys = ON");
    }
}

std::string ServerDatabase(const std::string& name) {
    return WithDatabase(ServerTarget(), Checked(name));
}

std::string FreshTarget(const std::filesystem::path& file, bool withDemo) {
    if (TestsOnServer()) return Databases::Instance().Make(withDemo, withDemo);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix);
    if (withDemo) schema::CreateAccountSet(*db::Open(file.string()), true);
    return file.string();
}

}  // namespace qv::testing

#pragma once

#include "database/PgSqlScriptWriter.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "platform/core/HostPath.h"
#include "tests/gen_web/GenWebProject.h"
#include "tests/gen_web/ToolRun.h"
#include "tests/site/GeneratedSite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace served_site
{
// A variable of the environment, "" when unset.
inline std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The site written and compiled with tests/data/site/PostgresDBHandler.cs in place of the
// generated database class.
inline void WriteForPostgres(GeneratedSite& site)
{
    site.Write();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    site.CheckAndCompile({{"util/dbhandler.cs", std::filesystem::path(WEAVO_TEST_DATA) / "site" /
                                                    "PostgresDBHandler.cs"}});
}

// The project's tables, written by its PostgreSQL script into root, made on the throw-away
// cluster that with_pg_cluster.sh started; the site's stand-in database class then appends each
// statement to the empty log root/statements.log, whose path is given back.
inline void CreateSiteDatabase(ForgeonProject& project, const std::filesystem::path& root,
                               std::filesystem::path& log)
{
    ASSERT_FALSE(EnvironmentValue("WEAVO_PG_ODBC").empty()) << "runs beside with_pg_cluster.sh";
    std::filesystem::create_directories(root / "_system" / "scripts");
    GenerationReport report;
    PgSqlScriptWriter(project, report).Write();
    ASSERT_TRUE(report.IsEmpty()) << report.GetText().GetString();
    const ToolResult run =
        RunTool("psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -U postgres -p " +
                EnvironmentValue("WEAVO_PG_PORT") + " -d " + EnvironmentValue("WEAVO_PG_DATABASE") +
                " -f " +
                ShellQuoted(root / "_system" / "scripts" / "KestraneWeavo_PGSQL_CreateTables.sql"));
    ASSERT_EQ(0, run.exitCode) << run.output;
    log = root / "statements.log";
    WriteHostFile(log, "");
    ::setenv("WEAVO_SQL_LOG", log.c_str(), 1);
}
// A new database of that name on the cluster, which the site's database class and the
// project's tables made from then on use.
inline void UseNewDatabase(const std::string& name)
{
    const std::string database = EnvironmentValue("WEAVO_PG_DATABASE");
    const ToolResult made = RunTool("psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -U postgres -p " +
                                    EnvironmentValue("WEAVO_PG_PORT") + " -d " + database + " -c " +
                                    ShellQuoted("CREATE DATABASE " + name));
    ASSERT_EQ(0, made.exitCode) << made.output;
    std::string odbc = EnvironmentValue("WEAVO_PG_ODBC");
    const std::string named = "Database=" + database + ";";
    ASSERT_NE(std::string::npos, odbc.find(named)) << odbc;
    odbc.replace(odbc.find(named), named.size(), "Database=" + name + ";");
    ::setenv("WEAVO_PG_ODBC", odbc.c_str(), 1);
    ::setenv("WEAVO_PG_DATABASE", name.c_str(), 1);
}

// The project's site written and compiled for PostgreSQL, its database made on the cluster, and
// the site served to the browser tests' script with the statement log, the screenshot prefix
// (a name in the program's folder) and the arguments that the written site gives.
inline ToolResult
ServeOnDatabase(ForgeonProject& project, const std::filesystem::path& root,
                const std::string& script, const std::string& shots,
                const std::function<std::vector<std::string>(const GeneratedSite&)>& arguments = {})
{
    GeneratedSite site(project, root);
    WriteForPostgres(site);
    if (testing::Test::HasFatalFailure())
        return {-1, "the site was not written"};
    // The columns in PostgreSQL's types: dates as "date".
    project.SetSqlServerDatabase(0);
    std::filesystem::path log;
    CreateSiteDatabase(project, root, log);
    if (testing::Test::HasFatalFailure())
        return {-1, "the site's database was not made"};
    std::vector<std::string> all = {log.string(),
                                    (std::filesystem::path(ProgramFolder()) / shots).string()};
    if (arguments)
        for (const std::string& argument : arguments(site))
            all.push_back(argument);
    return site.Serve(script, all);
}
} // namespace served_site

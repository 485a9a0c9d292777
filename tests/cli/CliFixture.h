#pragma once

#include "cli/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// Runs commands of the match3 tool in-process and owns a scratch folder for their files.
class CliFixture : public testing::Test
{
protected:
    struct Result
    {
        int Code = -1;
        std::string Out;
        std::string Err;
    };

    static std::string Content() { return std::string(BB_SOURCE_DIR) + "/content"; }

    void SetUp() override
    {
        // The process id keeps test processes running in parallel apart, and the test name
        // separates tests within one process. The name of a parameterized test contains a slash,
        // which makes a nested folder.
        _scratch = std::filesystem::temp_directory_path() /
                   ("bb_cli_" + std::to_string(::getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could otherwise bring old
        // files into this test.
        std::filesystem::remove_all(_scratch);
        std::filesystem::create_directories(_scratch);
    }
    void TearDown() override { std::filesystem::remove_all(_scratch); }

    static Result Run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int code = Vantrel::Cli::CommandLine::Run(args, out, err);
        return {code, out.str(), err.str()};
    }

    std::string Write(const std::string& relative, const std::string& text) const
    {
        const auto path = _scratch / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. An existing file is replaced.
        std::ofstream(path) << text;
        return path.string();
    }

    // Copies a file of the bundled content into the scratch folder.
    void CopyContent(const std::string& relative) const
    {
        // Throws if the source is missing or the target already exists, and creates no folders, so
        // a subfolder in relative must be there beforehand.
        std::filesystem::copy_file(Content() + "/" + relative, _scratch / relative);
    }

    // The bundled shop, daily-reward, wheel and settings files, which every content folder needs.
    void CopyEconomyContent() const
    {
        for (const char* file : {"products.json", "daily_rewards.json", "wheel.json", "settings.json"})
        {
            CopyContent(file);
        }
    }

    // A final newline adds no empty line: "a\nb\n" gives two entries. Blank lines in between are
    // kept.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
        {
            lines.push_back(line);
        }
        return lines;
    }

    // The lines of a report without the line and column after each file name ("FILE:L:C: ..."
    // as "FILE: ..."), for the cases about the field and the message.
    static std::vector<std::string> PlainLines(const std::string& text)
    {
        std::vector<std::string> lines = Lines(text);
        for (std::string& line : lines)
        {
            std::smatch match;
            if (std::regex_search(line, match, std::regex(R"(:[0-9]+:[0-9]+: )")))
            {
                line = match.prefix().str() + ": " + match.suffix().str();
            }
        }
        return lines;
    }

    std::filesystem::path _scratch;
};

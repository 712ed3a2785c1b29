// Builds a database file from a SQL script: make_database SCRIPT OUTPUT. The file is written
// beside the output and renamed into place, so a failed run never leaves half a database.

#include "engine/base/log.h"
#include "engine/storage/database.h"

#include <filesystem>
#include <fstream>
#include <iterator>

int main(int argc, char** argv) {
    if (argc != 3) {
        engine::Log::Error("usage: make_database SCRIPT OUTPUT");
        return 2;
    }
    const std::filesystem::path output = argv[2];
    const std::filesystem::path partial = output.string() + ".partial";
    try {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file)
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::filesystem::create_directories(output.parent_path());
        std::filesystem::remove(partial);
        {
            engine::Database database(partial.string());
            database.ExecuteScript(script);
        }
        std::filesystem::rename(partial, output);
        return 0;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "make_database");
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return 1;
    }
}

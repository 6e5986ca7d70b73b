// Files for tests: the committed fixtures, and a scratch folder of each test's own.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace td::testing {

// A path under tests/fixtures/ of the source tree.
inline std::filesystem::path fixturePath(const std::string& relative) {
    return std::filesystem::path(TD_SOURCE_DIR) / "tests" / "fixtures" / relative;
}

// A scratch folder named after the running test and the process (ctest runs tests side by side).
// It does not exist until the test makes it, and goes with everything in it at the end.
class TempDir {
public:
    explicit TempDir(const std::string& purpose) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "tinyday-" + purpose + "-" + std::to_string(::getpid());
        if (test) name += std::string("-") + test->test_suite_name() + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& leaf) const { return path_ / leaf; }

private:
    std::filesystem::path path_;
};

}  // namespace td::testing

/*
 * Turns each call into one automation command, and into a gtest failure when that command does not
 * succeed. The methods share a shape: automation fills a local error string, and check() reports
 * it behind the command written out as script text. Failures are not fatal, so a test runs on
 * unless it acts on the returned bool. attach() must come first, since automation() dereferences
 * an optional that is empty until then.
 */
#include "support/driver.h"

#include <gtest/gtest.h>

namespace td::testing {

// Reports at the test's line, in the words a script run would use: "press Canvas/x: no object ...".
bool Driver::check(bool ok, const std::string& command, const std::string& error, Where where) {
    // Naming the place makes the failure point at the test's call instead of this line; gtest
    // takes the line as an int.
    if (!ok) ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << command << ": " << error;
    return ok;
}

bool Driver::press(const std::string& path, Where where) {
    std::string error;
    const bool ok = automation().press(path, error);
    return check(ok, "press " + path, error, where);
}

bool Driver::load(const std::string& scene, Where where) {
    std::string error;
    const bool ok = automation().load(scene, error);
    return check(ok, "load " + scene, error, where);
}

bool Driver::setStatic(const std::string& key, const Value& value, Where where) {
    std::string error;
    // value.text is already script text: a bool arrives as "true" or "false", and 0.25 as
    // "0.250000", because std::to_string writes six decimals.
    const bool ok = automation().setStatic(key, value.text, error);
    return check(ok, "set static " + key + " " + value.text, error, where);
}

bool Driver::expectScene(const std::string& name, Where where) {
    std::string error;
    const bool ok = automation().expectScene(name, error);
    return check(ok, "expect scene " + name, error, where);
}

bool Driver::expectActive(const std::string& path, Where where) {
    std::string error;
    const bool ok = automation().expectActive(path, true, error);
    return check(ok, "expect active " + path, error, where);
}

bool Driver::expectInactive(const std::string& path, Where where) {
    std::string error;
    // The same automation call as in expectActive(), with the wanted state turned to false.
    const bool ok = automation().expectActive(path, false, error);
    return check(ok, "expect inactive " + path, error, where);
}

bool Driver::expectStatic(const std::string& key, const Value& value, Where where) {
    std::string error;
    const bool ok = automation().expectStatic(key, value.text, error);
    return check(ok, "expect static " + key + " " + value.text, error, where);
}

bool Driver::expectSetting(const std::string& key, int value, Where where) {
    std::string error;
    const bool ok = automation().expectSetting(key, std::to_string(value), error);
    return check(ok, "expect setting " + key + " " + std::to_string(value), error, where);
}

bool Driver::expectPlayed(const std::string& clip, Where where) {
    std::string error;
    const bool ok = automation().expectPlayed(clip, error);
    return check(ok, "expect played " + clip, error, where);
}

bool Driver::script(const std::string& lines, Where where) {
    std::string error;
    const bool ok = automation().runText(lines, "test", error);
    // The report starts with just "script", so what went wrong has to come from the error runText
    // fills in.
    return check(ok, "script", error, where);
}

}  // namespace td::testing

#pragma once
// The one path for broken internal invariants: a report on standard error
// (with what was being processed, where, and in which phase, when a
// compilation is under way: the compiler installs that part) and an abort.
// Problems in the compiler's input are never failures: they are messages
// (Compiler::log).
#include <string_view>

/// What a failure reports before its own line, with the failure's kind and
/// place: what was being processed when it happened.
using Fail_Report = void (*)(std::string_view kind, std::string_view file_name, unsigned line_number);

/// Makes `report` the first part of every failure from now on (nullptr: none).
/// A failure inside the report itself gets the plain line only.
void fail_report_install(Fail_Report report);

/// Reports an internal failure of `kind` ("Assertion", "Variant", ...) found
/// at `line_number` of the compiler's source `file_name`, and aborts.
[[noreturn]] void fail(std::string_view kind, std::string_view file_name, unsigned line_number);

/// Fails with kind "Assertion" unless `condition` holds.
#define ZRCC_ASSERT(condition) ((condition) ? static_cast<void>(0) : fail("Assertion", __FILE_NAME__, __LINE__))

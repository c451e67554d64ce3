#pragma once
// The compiler's part of an internal failure's report.

/// Makes every failure from now on report, before its own line, what the
/// compilation was processing, where and in which phase, then print the
/// pending messages and remove the run's private directory.
void compilation_report_install();

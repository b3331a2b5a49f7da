#pragma once

// Tells whoever started the program the moment its start-up work is done. Start-up benchmarks and the
// end-to-end tests wait on it instead of guessing with sleeps; a normal start does nothing at all.
namespace platform {

// The environment variable naming the report file.
inline constexpr char kReadyReportVariable[] = "ORVALO_REPORT_READY";

// When ORVALO_REPORT_READY names a file that does not exist yet, creates it (private to the user) and
// writes the time of the call: CLOCK_MONOTONIC in nanoseconds, in decimal, with a line end. An existing
// file is never opened, so the variable cannot be used to overwrite anything; every failure is silent.
void ReportReady();

} // namespace platform

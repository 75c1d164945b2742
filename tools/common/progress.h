// A one-line progress display for long runs, shown only on a terminal (standard error): elapsed
// and remaining seconds and what the run counts so far.
#pragma once

#include <string>

namespace tools {

class Progress {
public:
    explicit Progress(double total_seconds);
    ~Progress();  // clears the line
    void show(double elapsed_seconds, const std::string& counts);

private:
    double total_;
    bool terminal_;
    bool shown_ = false;
};

}  // namespace tools

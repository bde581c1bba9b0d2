// The local date and time.
#pragma once

#include <string>

namespace ql {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0;
    // The date-time as text in the platform's default (long date and time) format.
    virtual std::string dateTimeText(const DateTime& when) = 0;
};

}  // namespace ql

// Every section and key of the settings file ql.ini, with the default a
// reader gets when the key is missing. Readers and writers name a key only
// through these constants.
#pragma once

namespace ql::settings {

struct Key {
    const char* section;
    const char* name;
    const char* defaultValue;  // nullptr: none, a missing key reads as the empty text
};

namespace section {
inline constexpr char firstRun[] = "dyc";
inline constexpr char autostart[] = "kj";
inline constexpr char toolbar[] = "gjl";
inline constexpr char shutdown[] = "gj";
inline constexpr char dialUp[] = "bh";
inline constexpr char alarm[] = "naozhong";
}  // namespace section

// "0" until the first start has run, then "1".
inline constexpr Key firstRunDone{section::firstRun, "kq", "0"};
// Start with Windows: "1" on, "0" off.
inline constexpr Key autostartOn{section::autostart, "kq", "0"};
// Show the toolbar: "1" shown, "0" not.
inline constexpr Key toolbarShown{section::toolbar, "xs", "1"};
// The shutdown period, the index of the period box; the daily time as HHMM.
inline constexpr Key shutdownPeriod{section::shutdown, "kq", "0"};
inline constexpr Key shutdownTime{section::shutdown, "mr", ""};
// Dial at start ("1" on, "0" off), with the user name and the (protected) password.
inline constexpr Key dialUpOn{section::dialUp, "kq", nullptr};
inline constexpr Key dialUpUser{section::dialUp, "yhm", nullptr};
inline constexpr Key dialUpPassword{section::dialUp, "mm", nullptr};
// The alarm type, the index of the type box; the custom times HH:MM joined by "|".
inline constexpr Key alarmType{section::alarm, "lx", "3"};
inline constexpr Key customAlarmTimes{section::alarm, "zdy", nullptr};

}  // namespace ql::settings

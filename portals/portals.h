// Web portal windows: games, calendar and shopping, each built on an embedded
// browser.
#pragma once

#include <string>

#include "core/program.h"

namespace ql {

WindowData gamesWindow();
// The calendar's page is a file in the program's own folder.
WindowData calendarWindow(const std::string& programFolder);
WindowData shoppingWindow();

// The fixed page of each tab; null for a tab that has none.
const char* gamesPage(int tab);
const char* shoppingPage(int tab);
// The calendar file's absolute path in the program's folder.
std::string calendarFileAddress(const std::string& programFolder);

// GamesWindow and CalendarWindow
void navigateGamesBrowser(Program& p);
void closeGamesWindow(Program& p);
void closeCalendarWindow(Program& p);

// ShoppingWindow
void initializeShoppingWindow(Program& p);
void layOutShoppingWindow(Program& p);
void navigateShoppingBrowser(Program& p);
void showShoppingBrowserStatus(Program& p);

}  // namespace ql

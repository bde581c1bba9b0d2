// Resource ids shared by the resource script (quorlin.rc, which the resource
// compiler reads with this file) and the code.
#pragma once

// The program's icon: the exe's icon in Explorer, the window class's icon and
// the tray icon.
#define QL_PROGRAM_ICON 1

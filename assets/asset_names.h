// Made by assets/make-assets: the name of every asset the program carries,
// as it asks for it (Assets::assetBytes, window data pictures).
#pragma once

namespace ql::asset {

// Each constant's text is its own identifier spelled out, and that text is the name the program
// asks for an asset by. As inline constexpr arrays, each has a single definition shared by every
// file that includes this header. So the states arrays below point at the same characters
// everywhere.
inline constexpr char accountSettingsButton[] = "accountSettingsButton";
// A Hot name belongs to the button named just before it. Every Hot name declared here appears
// second in that button's states array below.
inline constexpr char accountSettingsButtonHot[] = "accountSettingsButtonHot";
inline constexpr char alarmButton[] = "alarmButton";
inline constexpr char alarmButtonHot[] = "alarmButtonHot";
// Belongs to no states array; it is used on its own.
inline constexpr char alarmWindowShape[] = "alarmWindowShape";
// Backgrounds, strips, tunes, the icon and the usage bars stand alone. Only names with a Hot
// partner are gathered into states arrays.
inline constexpr char calendarBackground[] = "calendarBackground";
inline constexpr char calendarButton[] = "calendarButton";
inline constexpr char calendarButtonHot[] = "calendarButtonHot";
inline constexpr char calendarCloseButton[] = "calendarCloseButton";
inline constexpr char calendarCloseButtonHot[] = "calendarCloseButtonHot";
// Like the other single names, it appears only here and in all.
inline constexpr char chimeTune[] = "chimeTune";
inline constexpr char closeButton[] = "closeButton";
inline constexpr char closeButtonHot[] = "closeButtonHot";
inline constexpr char customAlarmTune[] = "customAlarmTune";
inline constexpr char datePropertiesButton[] = "datePropertiesButton";
inline constexpr char datePropertiesButtonHot[] = "datePropertiesButtonHot";
inline constexpr char displayPropertiesButton[] = "displayPropertiesButton";
inline constexpr char displayPropertiesButtonHot[] = "displayPropertiesButtonHot";
// The download prompt's close button is one of two buttons outside the toolbar with a third,
// pressed picture. The other is the games window's close button.
inline constexpr char downloadPromptBackground[] = "downloadPromptBackground";
inline constexpr char downloadPromptClose[] = "downloadPromptClose";
inline constexpr char downloadPromptCloseHot[] = "downloadPromptCloseHot";
inline constexpr char downloadPromptClosePressed[] = "downloadPromptClosePressed";
inline constexpr char gamesBackground[] = "gamesBackground";
inline constexpr char gamesButton[] = "gamesButton";
inline constexpr char gamesButtonHot[] = "gamesButtonHot";
inline constexpr char gamesCloseButton[] = "gamesCloseButton";
// Its pressed picture is named Down, not Pressed. In alphabetical order it sorts before Hot, here
// and in all. In gamesCloseButtonStates it comes third, because that array is ordered by state.
inline constexpr char gamesCloseButtonDown[] = "gamesCloseButtonDown";
inline constexpr char gamesCloseButtonHot[] = "gamesCloseButtonHot";
inline constexpr char internetPropertiesButton[] = "internetPropertiesButton";
inline constexpr char internetPropertiesButtonHot[] = "internetPropertiesButtonHot";
inline constexpr char keyboardPropertiesButton[] = "keyboardPropertiesButton";
inline constexpr char keyboardPropertiesButtonHot[] = "keyboardPropertiesButtonHot";
// The picture MainWindow's window data names as its background.
inline constexpr char mainBackground[] = "mainBackground";
inline constexpr char minimiseButton[] = "minimiseButton";
inline constexpr char minimiseButtonHot[] = "minimiseButtonHot";
inline constexpr char mousePropertiesButton[] = "mousePropertiesButton";
inline constexpr char mousePropertiesButtonHot[] = "mousePropertiesButtonHot";
inline constexpr char programIcon[] = "programIcon";
inline constexpr char programSettingsButton[] = "programSettingsButton";
inline constexpr char programSettingsButtonHot[] = "programSettingsButtonHot";
inline constexpr char reminderBackground[] = "reminderBackground";
inline constexpr char reminderCloseButton[] = "reminderCloseButton";
inline constexpr char reminderCloseButtonHot[] = "reminderCloseButtonHot";
inline constexpr char shoppingButton[] = "shoppingButton";
inline constexpr char shoppingButtonHot[] = "shoppingButtonHot";
inline constexpr char sidePanel[] = "sidePanel";
inline constexpr char sideStrip[] = "sideStrip";
inline constexpr char soundPropertiesButton[] = "soundPropertiesButton";
inline constexpr char soundPropertiesButtonHot[] = "soundPropertiesButtonHot";
inline constexpr char systemInformationButton[] = "systemInformationButton";
inline constexpr char systemInformationButtonHot[] = "systemInformationButtonHot";
inline constexpr char systemPropertiesButton[] = "systemPropertiesButton";
inline constexpr char systemPropertiesButtonHot[] = "systemPropertiesButtonHot";
inline constexpr char titleStrip[] = "titleStrip";
// Every toolbar button has all three pictures: normal, Hot and Pressed.
inline constexpr char toolbarAlarm[] = "toolbarAlarm";
inline constexpr char toolbarAlarmHot[] = "toolbarAlarmHot";
inline constexpr char toolbarAlarmPressed[] = "toolbarAlarmPressed";
// Sorts among the toolbar buttons but is a single picture with no states array.
inline constexpr char toolbarBackground[] = "toolbarBackground";
inline constexpr char toolbarExcel[] = "toolbarExcel";
inline constexpr char toolbarExcelHot[] = "toolbarExcelHot";
inline constexpr char toolbarExcelPressed[] = "toolbarExcelPressed";
inline constexpr char toolbarGames[] = "toolbarGames";
inline constexpr char toolbarGamesHot[] = "toolbarGamesHot";
inline constexpr char toolbarGamesPressed[] = "toolbarGamesPressed";
inline constexpr char toolbarInternet[] = "toolbarInternet";
inline constexpr char toolbarInternetHot[] = "toolbarInternetHot";
inline constexpr char toolbarInternetPressed[] = "toolbarInternetPressed";
inline constexpr char toolbarMore[] = "toolbarMore";
inline constexpr char toolbarMoreHot[] = "toolbarMoreHot";
inline constexpr char toolbarMorePressed[] = "toolbarMorePressed";
inline constexpr char toolbarMusic[] = "toolbarMusic";
inline constexpr char toolbarMusicHot[] = "toolbarMusicHot";
inline constexpr char toolbarMusicPressed[] = "toolbarMusicPressed";
inline constexpr char toolbarQq[] = "toolbarQq";
inline constexpr char toolbarQqHot[] = "toolbarQqHot";
inline constexpr char toolbarQqPressed[] = "toolbarQqPressed";
inline constexpr char toolbarShopping[] = "toolbarShopping";
inline constexpr char toolbarShoppingHot[] = "toolbarShoppingHot";
inline constexpr char toolbarShoppingPressed[] = "toolbarShoppingPressed";
inline constexpr char toolbarVideo[] = "toolbarVideo";
inline constexpr char toolbarVideoHot[] = "toolbarVideoHot";
inline constexpr char toolbarVideoPressed[] = "toolbarVideoPressed";
inline constexpr char toolbarWord[] = "toolbarWord";
inline constexpr char toolbarWordHot[] = "toolbarWordHot";
inline constexpr char toolbarWordPressed[] = "toolbarWordPressed";
// The empty and full pictures of a usage bar stand alone, with no Hot partner.
inline constexpr char usageBarEmpty[] = "usageBarEmpty";
inline constexpr char usageBarFull[] = "usageBarFull";

// A picture button's states: normal, pointer over it[, pressed].
inline constexpr const char* const accountSettingsButtonStates[] = {accountSettingsButton, accountSettingsButtonHot};
// A two-entry array has no pressed picture. Index 2 exists only in the three-entry arrays. For
// example, alarmButtonStates[1] is alarmButtonHot, and alarmButtonStates[2] would be past its end.
inline constexpr const char* const alarmButtonStates[] = {alarmButton, alarmButtonHot};
inline constexpr const char* const calendarButtonStates[] = {calendarButton, calendarButtonHot};
inline constexpr const char* const calendarCloseButtonStates[] = {calendarCloseButton, calendarCloseButtonHot};
// MainWindow's close control; Alt+F4 on MainWindow does what this button does.
inline constexpr const char* const closeButtonStates[] = {closeButton, closeButtonHot};
inline constexpr const char* const datePropertiesButtonStates[] = {datePropertiesButton, datePropertiesButtonHot};
inline constexpr const char* const displayPropertiesButtonStates[] = {displayPropertiesButton, displayPropertiesButtonHot};
// Index 0 is normal, 1 is Hot and 2 is Pressed. Each three-entry array below keeps this order.
inline constexpr const char* const downloadPromptCloseStates[] = {downloadPromptClose, downloadPromptCloseHot, downloadPromptClosePressed};
inline constexpr const char* const gamesButtonStates[] = {gamesButton, gamesButtonHot};
// Ordered by state, not alphabetically: gamesCloseButtonHot at index 1, gamesCloseButtonDown at
// index 2.
inline constexpr const char* const gamesCloseButtonStates[] = {gamesCloseButton, gamesCloseButtonHot, gamesCloseButtonDown};
inline constexpr const char* const internetPropertiesButtonStates[] = {internetPropertiesButton, internetPropertiesButtonHot};
inline constexpr const char* const keyboardPropertiesButtonStates[] = {keyboardPropertiesButton, keyboardPropertiesButtonHot};
inline constexpr const char* const minimiseButtonStates[] = {minimiseButton, minimiseButtonHot};
inline constexpr const char* const mousePropertiesButtonStates[] = {mousePropertiesButton, mousePropertiesButtonHot};
inline constexpr const char* const programSettingsButtonStates[] = {programSettingsButton, programSettingsButtonHot};
inline constexpr const char* const reminderCloseButtonStates[] = {reminderCloseButton, reminderCloseButtonHot};
inline constexpr const char* const shoppingButtonStates[] = {shoppingButton, shoppingButtonHot};
inline constexpr const char* const soundPropertiesButtonStates[] = {soundPropertiesButton, soundPropertiesButtonHot};
inline constexpr const char* const systemInformationButtonStates[] = {systemInformationButton, systemInformationButtonHot};
inline constexpr const char* const systemPropertiesButtonStates[] = {systemPropertiesButton, systemPropertiesButtonHot};
// Each of the ten toolbar buttons has a three-entry array. toolbarBackground, having no Hot or
// Pressed picture, has none.
inline constexpr const char* const toolbarAlarmStates[] = {toolbarAlarm, toolbarAlarmHot, toolbarAlarmPressed};
inline constexpr const char* const toolbarExcelStates[] = {toolbarExcel, toolbarExcelHot, toolbarExcelPressed};
inline constexpr const char* const toolbarGamesStates[] = {toolbarGames, toolbarGamesHot, toolbarGamesPressed};
inline constexpr const char* const toolbarInternetStates[] = {toolbarInternet, toolbarInternetHot, toolbarInternetPressed};
inline constexpr const char* const toolbarMoreStates[] = {toolbarMore, toolbarMoreHot, toolbarMorePressed};
inline constexpr const char* const toolbarMusicStates[] = {toolbarMusic, toolbarMusicHot, toolbarMusicPressed};
inline constexpr const char* const toolbarQqStates[] = {toolbarQq, toolbarQqHot, toolbarQqPressed};
inline constexpr const char* const toolbarShoppingStates[] = {toolbarShopping, toolbarShoppingHot, toolbarShoppingPressed};
inline constexpr const char* const toolbarVideoStates[] = {toolbarVideo, toolbarVideoHot, toolbarVideoPressed};
inline constexpr const char* const toolbarWordStates[] = {toolbarWord, toolbarWordHot, toolbarWordPressed};

// Names each constant declared above exactly once, in the same alphabetical order. A name added
// above but not placed here is left out of anything that goes through all.
inline constexpr const char* const all[] = {
    accountSettingsButton,
    accountSettingsButtonHot,
    alarmButton,
    alarmButtonHot,
    alarmWindowShape,
    calendarBackground,
    calendarButton,
    calendarButtonHot,
    calendarCloseButton,
    calendarCloseButtonHot,
    chimeTune,
    closeButton,
    closeButtonHot,
    customAlarmTune,
    datePropertiesButton,
    datePropertiesButtonHot,
    displayPropertiesButton,
    displayPropertiesButtonHot,
    downloadPromptBackground,
    downloadPromptClose,
    downloadPromptCloseHot,
    downloadPromptClosePressed,
    gamesBackground,
    gamesButton,
    gamesButtonHot,
    gamesCloseButton,
    gamesCloseButtonDown,
    gamesCloseButtonHot,
    internetPropertiesButton,
    internetPropertiesButtonHot,
    keyboardPropertiesButton,
    keyboardPropertiesButtonHot,
    mainBackground,
    minimiseButton,
    minimiseButtonHot,
    mousePropertiesButton,
    mousePropertiesButtonHot,
    programIcon,
    programSettingsButton,
    programSettingsButtonHot,
    reminderBackground,
    reminderCloseButton,
    reminderCloseButtonHot,
    shoppingButton,
    shoppingButtonHot,
    sidePanel,
    sideStrip,
    soundPropertiesButton,
    soundPropertiesButtonHot,
    systemInformationButton,
    systemInformationButtonHot,
    systemPropertiesButton,
    systemPropertiesButtonHot,
    titleStrip,
    toolbarAlarm,
    toolbarAlarmHot,
    toolbarAlarmPressed,
    toolbarBackground,
    toolbarExcel,
    toolbarExcelHot,
    toolbarExcelPressed,
    toolbarGames,
    toolbarGamesHot,
    toolbarGamesPressed,
    toolbarInternet,
    toolbarInternetHot,
    toolbarInternetPressed,
    toolbarMore,
    toolbarMoreHot,
    toolbarMorePressed,
    toolbarMusic,
    toolbarMusicHot,
    toolbarMusicPressed,
    toolbarQq,
    toolbarQqHot,
    toolbarQqPressed,
    toolbarShopping,
    toolbarShoppingHot,
    toolbarShoppingPressed,
    toolbarVideo,
    toolbarVideoHot,
    toolbarVideoPressed,
    toolbarWord,
    toolbarWordHot,
    toolbarWordPressed,
    usageBarEmpty,
    usageBarFull,
};

}  // namespace ql::asset

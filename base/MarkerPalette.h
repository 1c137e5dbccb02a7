#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The marker table's categories as read (markings/MarkerTable.h reads and writes the file), below every
// subsystem: the marks, the holidays and the birthdays are painted in their categories' colours.

// The table's slots that the program itself gives a role; every other slot is a category of the person's own.
enum MarkerSlot : int {
    BirthdaySlot = 4,   // the birthdays' colour and display
    HolidaySlot = 8,    // the holidays' colour and display
    QuickMarkSlot = 10, // the quick mark's colour; its caption cannot be edited
    TodaySlot = 11,     // today's date in the views
};
inline constexpr int MarkerSlotCount = 14;

// The main window's "Mark Selected Date as..." items offer every slot but the quick mark's and today's, in
// order, so the items from the quick mark's slot on stand two slots further down the table.
inline constexpr int MarkAsItemCount = MarkerSlotCount - 2;
static_assert(TodaySlot == QuickMarkSlot + 1, "the two slots no item offers lie side by side");
constexpr int MarkAsSlot(int item) {
    return item < QuickMarkSlot ? item : item + 2;
}

// The categories whose display also decides whether today's date is shown.
constexpr bool DecidesTodaysMark(int slot) {
    return slot == BirthdaySlot || slot == HolidaySlot || slot == TodaySlot;
}

// The captions of the shipped table that the program knows categories by. The colour editor keeps the last
// three from being typed over.
inline const QString BirthdayCaption = QStringLiteral("Birthday");
inline const QString HolidayCaption = QStringLiteral("Holiday");
inline const QString QuickMarkCaption = QStringLiteral("Quick Mark");
inline const QString TodayCaption = QStringLiteral("Today's Date");

struct MarkerPaletteData {
    // Colours with red in the lowest byte.
    std::array<QString, MarkerSlotCount> MarkerNames{};
    std::array<uint32_t, MarkerSlotCount> MarkerColors{};
    std::array<uint32_t, MarkerSlotCount> MarkerTextColors{};
    std::array<bool, MarkerSlotCount> MarkerHidden{};
    // The colour of a day number printed on a coloured box (SetMarkerTextColor).
    uint32_t TextColor = 0;
    // Today's box is drawn (its category is shown).
    bool ShowTodayMark = false;
};

inline MarkerPaletteData markerPalette;

inline auto& MarkerNames = markerPalette.MarkerNames;
inline auto& MarkerColors = markerPalette.MarkerColors;
inline auto& MarkerTextColors = markerPalette.MarkerTextColors;
inline auto& MarkerHidden = markerPalette.MarkerHidden;
inline auto& TextColor = markerPalette.TextColor;
inline auto& ShowTodayMark = markerPalette.ShowTodayMark;

inline void ResetMarkerPalette() {
    markerPalette = MarkerPaletteData{};
}

// The two categories that managers of their own keep, apart from the marks.
enum class KeptCategory { None, Birthdays, Holidays };

// The kept category a caption names. The "Mark Selected Date as..." items and the hover texts know the
// birthdays and the holidays by caption alone: a slot renamed is an ordinary category there, and any slot
// given one of these captions is taken for that category.
inline KeptCategory KeptCategoryNamed(const QString& caption) {
    if (caption == BirthdayCaption) return KeptCategory::Birthdays;
    if (caption == HolidayCaption) return KeptCategory::Holidays;
    return KeptCategory::None;
}

// The kept category a day's colour is, by the colours of their own slots whatever their captions, the
// birthdays' first where the two share a colour.
inline KeptCategory KeptCategoryOfColour(uint32_t colour) {
    if (colour == MarkerColors[BirthdaySlot]) return KeptCategory::Birthdays;
    if (colour == MarkerColors[HolidaySlot]) return KeptCategory::Holidays;
    return KeptCategory::None;
}

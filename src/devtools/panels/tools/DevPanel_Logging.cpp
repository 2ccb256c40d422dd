/*
 * Draws the log console: a toggle for each listed kind, a row of actions, a capacity slider and
 * the messages that pass the filter. The toggles and "Invert" edit one bit mask, and the message
 * list hands that mask to the log with every fetch, so filtering removes nothing from the log.
 * Capacity lives in the custom settings and is passed to the log when the panel is shown and when
 * the slider moves. Without a log instance the panel draws nothing of its own.
 */
#include "devtools/panels/tools/DevPanel_Logging.h"

#include "devtools/widgets/IMGUIWidgets.h"
#include "foundation/logging/CustomLogging.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using ApplicationSettings::CustomSettings;
using Debugging::CustomLogging;
using Colors = CustomLogging::LogTypeColors;

struct Kind {
    const char* caption;
    CustomLogging::eLogTypes flag;
    Kiln::Color color;
};

// One toggle is drawn for each entry, in this order. A kind left out here keeps its bit but cannot
// be switched by itself.
constexpr Kind kKinds[] = {
    {"Log", CustomLogging::Log, Colors::m_ColorLog},
    {"Info", CustomLogging::LogInfo, Colors::m_ColorInfo},
    {"Flow", CustomLogging::LogFlow, Colors::m_ColorFlow},
    {"Vital", CustomLogging::LogVital, Colors::m_ColorVital},
    {"IO", CustomLogging::LogIO, Colors::m_ColorIO},
    {"Profiler", CustomLogging::LogProfiler, Colors::m_ColorProfiler},
    {"Actions", CustomLogging::LogActions, Colors::m_ColorActions},
    {"Kiln", CustomLogging::LogKiln, Colors::m_ColorKiln},
    {"Undo", CustomLogging::LogUndo, Colors::m_ColorUndo},
    {"Value", CustomLogging::LogValue, Colors::m_ColorValue},
    {"Warning", CustomLogging::Warning, Colors::m_ColorWarning},
    {"Error", CustomLogging::Error, Colors::m_ColorError},
};

}  // namespace

DevPanel_Logging::DevPanel_Logging() : DevPanel_PanelBase("Log Console") {
    // The title column holds only a time stamp.
    m_OverridePanelSplits = true;
    // Shares of the width, which add up to 1: 0.2 + 0.08 + 0.72.
    m_PanelSplits = {0.2F, 0.08F, 0.72F};
}

void DevPanel_Logging::OnShow() {
    if (CustomLogging* log = CustomLogging::Instance())
        log->ChangeMaxMessages(CustomSettings::Settings().LoggerMaxMessages);
}

float DevPanel_Logging::GUI_PreContent() {
    CustomLogging* log = CustomLogging::Instance();
    if (!log) return 0;
    DrawKindToggles();
    {
        const Gui::Row row{Gui::MaxWidth(*IMGUIWidgets::m_PanelWidth)};
        Gui::Label("Num Messages: " + std::to_string(log->m_NumMessages), Gui::Width(*IMGUIWidgets::m_TitleLongWidth));
        if (Gui::Button("Dump")) log->DumpLog();
        if (Gui::Button("Copy")) log->CopyLogToClipboard();
        if (Gui::Button("Clear")) log->ClearMessages();
        // Flips every bit, including those without a toggle. From the initial -1 this gives 0,
        // which selects no kind, and a second press brings -1 back.
        if (Gui::Button("Invert")) m_SelectedTypes = ~m_SelectedTypes;
    }
    // A reference, so the slider edits the setting in place; the log has to be told of the new
    // capacity separately.
    int& capacity = CustomSettings::Settings().LoggerMaxMessages;
    if (IMGUIWidgets::SliderBar("MaxMessages", capacity, 50, 350)) log->ChangeMaxMessages(capacity);
    return Gui::LastRect().YMax();
}

void DevPanel_Logging::DrawKindToggles() {
    Gui::Style& style = WidgetStyles::m_DeveloperSkin->Find("TogglePlain");
    style.fontSize = *WidgetStyles::m_FontScaledHeight;
    const Gui::Row row{Gui::MaxWidth(*IMGUIWidgets::m_PanelWidth)};
    for (const Kind& kind : kKinds) {
        const Gui::Scoped tint{Gui::CurrentPen().fillTint, kind.color};
        const bool isOn = Gui::Toggle((m_SelectedTypes & kind.flag) != 0, kind.caption, {}, &style);
        // Sets or clears this kind's bit and leaves the others alone: with a flag of 4, a mask of
        // 7 becomes 3 when switched off and 7 again when switched on.
        m_SelectedTypes = isOn ? m_SelectedTypes | kind.flag : m_SelectedTypes & ~kind.flag;
    }
}

void DevPanel_Logging::GUI_Content() {
    const CustomLogging* log = CustomLogging::Instance();
    if (!log) return;
    Gui::Skin& skin = *WidgetStyles::m_DeveloperSkin;
    // The skin is shared with other widgets, so the console font and the smaller sizes are set
    // through scoped objects that last only for this call.
    const Gui::Scoped font{skin.font, WidgetStyles::m_DebugConsoleSkin->font};
    const Gui::Scoped stampSize{skin.label.fontSize, *WidgetStyles::m_FontScaledHeight75};
    const Gui::Scoped messageSize{WidgetStyles::StyleLabelAreaWrap().fontSize, *WidgetStyles::m_FontScaledHeight75};
    for (int index = 0; index < log->GetLogNodeCount(); ++index) {
        // A null entry is skipped without leaving an empty row.
        if (const auto* entry = log->FetchMessage(m_SelectedTypes, index))
            IMGUIWidgets::LabelInfoShortWrap(entry->timestamp, entry->message);
    }
}

}  // namespace TarvanicStudios::Features::DeveloperPanels

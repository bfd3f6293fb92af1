#include "screens/main/OptionsDialog.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/Codepage.h"
#include "platform/Files.h"
#include "state/Background.h"
#include "state/ConfigName.h"
#include "state/LibraryOptions.h"
#include "state/Numeric.h"
#include "state/Options.h"
#include "state/ScreenData.h"
#include "state/Utilities.h"
#include "state/WindowTable.h"

namespace kv {
namespace {

OptionsDialogData& Dialog(Game& g) { return g.screens.options; }

void ShowConfigName(Game& g) {
    g.options.lblConfigName = g.options.chkNameConfig ? g.st.ConfigName : std::string("General");
}

// The four report windows follow their check boxes.
void ShowReports(Game& g) {
    const OptionSettings& o = g.options;
    const std::pair<Form, Integer> reports[] = {{Form::frmGeneralReport, o.chkGeneral},
                                                {Form::frmZarvoniReport, o.chkZarvoni},
                                                {Form::frmDamageReport, o.chkDamage},
                                                {Form::frmBaseReport, o.chkStarbase}};
    // The reports come and go beside the window the player is in (the options, or the game
    // windows after OK or Cancel): none takes the focus, and one that shows already is left as
    // it is.
    for (const auto& [form, box] : reports) {
        if (box)
            g.host.ShowFormInactive(form);
        else
            g.host.HideForm(form);
    }
}

// Where the shown windows of the window table stand and how large they are.
std::map<Form, FormPlace> ShownPlaces(Game& g) {
    std::map<Form, FormPlace> places;
    for (int n = 1; n <= kSavedWindows; ++n) {
        const Form form = FormTable(n);
        if (!g.host.IsFormVisible(form)) continue;
        if (const std::optional<FormPlace> at = g.host.PlaceOf(form)) places.emplace(form, *at);
    }
    return places;
}

bool SamePlace(const FormPlace& a, const FormPlace& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The background behind the windows takes the new choice while it is not showing, or while it
// is still to be hidden (a region that covers nothing may keep it from being seen).
void ApplyBackgroundIfHidden(Game& g) {
    if (!g.host.IsFormVisible(Form::frmBackground) || g.background.Tag == BackgroundTag::Hide) ApplyBackground(g);
}

}  // namespace

int FontSizeStep(double size, int direction) {
    int s = static_cast<int>(Int(size));
    if (direction < 0) {
        if (s > 8) --s;
        if (s > 12) --s;
    } else {
        if (s < 24) s += 2;
        if (s < 12) --s;
    }
    return s;
}

int CustomWidthStep(const std::string& text, int direction) {
    int n = CInt(Val(text));
    if (direction < 0) {
        n = std::max(n - 1, 1);
        while (12 % n != 0 && n < 12) --n;
    } else {
        if (n < 0) n = 0;
        do ++n;
        while (12 % n != 0 && n < 12);
    }
    return std::min(n, 12);
}

int CustomWidth(const std::string& text) {
    int n = CInt(Val(text));
    if (n < 1) n = 1;
    while (12 % n != 0 && n < 12) ++n;
    return std::min(n, 12);
}

void ApplySettings(Game& g) {
    GameState& s = g.st;
    OptionSettings& o = g.options;
    g.host.Refresh(View::OutputFont);
    s.SoundOn = o.chkSound;

    const int columns = o.optLong ? 12 : o.optTall ? 3 : o.optCustom ? CustomWidth(o.txtCustom) : o.CommandBarColumns;
    ApplyCommandBar(g, columns);
    Dialog(g).txtCustomEnabled = o.optCustom;

    if (!g.host.IsFormVisible(Form::frmMenu)) ShowReports(g);
    // The options come to the front as the window the player is in, with the focus.
    if (g.host.IsFormVisible(Form::frmOptions)) g.host.ShowForm(Form::frmOptions);

    if (o.optColor) {
        g.host.SetBackgroundColor(o.lblColor);
        ApplyBackgroundIfHidden(g);
    } else if (o.optPicture) {
        const Pointer pointer = g.host.MousePointer();
        g.host.SetMousePointer(Pointer::Hourglass);
        // Told in the desktop's own box, OK alone, whatever the themed-dialog setting.
        if (!o.lblPictureFile.empty() && !g.host.LoadBackgroundPicture(o.CMDialogFileName))
            g.host.ShowNotice(PictureNotShownText(g, g.Text("OPTIONS0001") + o.CMDialogFileName), kOKOnly, false);
        ApplyBackgroundIfHidden(g);
        g.host.SetMousePointer(pointer);
    } else if (o.optNone) {
        HideBackgroundWindow(g);
    }

    g.UseQuietDialogs = o.chkSuppress == 0;
    for (int k = 0; k < kOptionMessageSlots; ++k)
        g.MessageSuppressed[static_cast<size_t>(k)] = o.chkMessage[static_cast<size_t>(k)] ? kFalse : kTrue;
    // The box says whether the level is kept: clearing it stops keeping it at once.
    s.KeepTech = ToFlag(o.chkKeepTech != 0);
    // Only a quality with an icon set: with none chosen the scan keeps the pictures it has.
    if (o.optSRSPic >= 0 && o.optSRSPic < kPictureQualities) s.SRSPicQual = o.optSRSPic;
    g.host.Refresh(View::SrsIcons);
    s.SRSDrawOption = static_cast<Integer>((o.chkLarge ? 1 : 0) + 2 * (o.chkCoord ? 1 : 0));
    g.host.Refresh(View::SrsColors);
}

namespace {

// The button's caption and what it does next agree with the message boxes as they stand: with
// every box checked it clears them, else it checks them.
void ShowAllButton(Game& g) {
    const auto& boxes = g.options.chkMessage;
    const bool all = std::all_of(boxes.begin(), boxes.end(), [](Integer v) { return v != 0; });
    Dialog(g).cmdAllCaption = g.Text(all ? "OPTIONS0002" : "OPTIONS0003");
    Dialog(g).cmdAllTag = all ? "0" : "1";
}

}  // namespace

void OptionsLoad(Game& g) {
    OptionsDialogData& d = Dialog(g);
    d.chkSoundEnabled = g.st.WaveDevicePresent != 0;
    ShowConfigName(g);
    for (int i = 0; i < 4; ++i)
        d.optSRSPicEnabled[static_cast<size_t>(i)] =
            !FindFile(g.st.PicturesPath, "ICONS" + std::to_string(i) + ".*").empty();
    d.txtCustomEnabled = g.options.optCustom;
    d.HelpFile = HelpPagePath(g);
    UpdateInfoButton(g);
}

void OptionsActivate(Game& g) {
    ShowConfigName(g);
    // Taken afresh: nothing of an earlier coming up stays in it.
    MemorySettingsStore& copy = Dialog(g).copy;
    copy = MemorySettingsStore();
    SaveOptionsCopy(g, copy);
    SaveLibOptions(g, copy, kOptionsCopy);
    Dialog(g).applied.clear();
    // The boxes may have changed since the last visit (a Cancel, a load of settings).
    ShowAllButton(g);
}

void OptionsCommand(Game& g) {
    // Showing a hidden dialog activates it; one open already is activated here.
    if (g.host.IsFormVisible(Form::frmOptions)) {
        OptionsActivate(g);
        g.host.Refresh(View::OptionsWindow);
    }
    g.host.ShowForm(Form::frmOptions);
}

void OptionsConfigurationLoaded(Game& g) {
    if (!g.host.IsFormVisible(Form::frmOptions)) return;
    OptionsActivate(g);
    g.host.Refresh(View::OptionsWindow);
}

void OptionsOK(Game& g) {
    ApplySettings(g);
    SaveSettings(g, g.options.lblConfigName);
    g.host.HideForm(Form::frmOptions);
}

void OptionsApply(Game& g) {
    // What the Apply moves or sizes (the log for a larger font, the windows that make room for a
    // new command bar or scan) is noted for Cancel to take back. A window moved twice goes back to
    // where it stood before the first Apply, unless it has been moved meanwhile.
    const std::map<Form, FormPlace> before = ShownPlaces(g);
    ApplySettings(g);
    for (const auto& [form, after] : ShownPlaces(g)) {
        const auto was = before.find(form);
        if (was == before.end() || SamePlace(was->second, after)) continue;
        auto [change, first] = Dialog(g).applied.try_emplace(form, was->second, after);
        if (first) continue;
        if (!SamePlace(change->second.second, was->second)) change->second.first = was->second;
        change->second.second = after;
    }
}

void OptionsCancel(Game& g) {
    // The library options are their own dialog's: the copy is brought up to date so that the
    // reload leaves them as they are.
    SaveLibOptions(g, Dialog(g).copy, kOptionsCopy);
    LoadOptionsCopy(g, Dialog(g).copy);
    // Then what the Apply moved or sized goes back where it still stands as the Apply left it (the
    // log's font has gone back first: the least size of a larger one would keep it wide). Every
    // other place and size stays as it stands: the player's, also beyond the screen, and the
    // places the windows that follow their rules take again by themselves.
    for (const auto& [form, change] : Dialog(g).applied) {
        if (!g.host.IsFormVisible(form)) continue;
        const std::optional<FormPlace> now = g.host.PlaceOf(form);
        const FormPlace& was = change.first;
        if (now && SamePlace(*now, change.second))
            g.host.PlaceForm(form, was.left, was.top, was.width, was.height, false);
    }
    Dialog(g).applied.clear();
    UpdateInfoButton(g);
    Dialog(g).txtCustomEnabled = g.options.optCustom;
    if (g.st.GameRunning) ShowReports(g);
    g.host.HideForm(Form::frmOptions);
}

void OptionsCommandBarClick(Game& g, int layout) {
    OptionSettings& o = g.options;
    o.optLong = layout == 0;
    o.optTall = layout == 1;
    o.optCustom = layout == 2;
    if (layout == 0) o.txtCustom = "12";
    if (layout == 1) o.txtCustom = "3";
    Dialog(g).txtCustomEnabled = o.optCustom;
}

void OptionsWidthStep(Game& g, int direction) {
    g.options.txtCustom = std::to_string(CustomWidthStep(g.options.txtCustom, direction));
    g.screens.Focus = "txtCustom";
}

void OptionsFontSizeStep(Game& g, int direction) {
    g.options.lblPreviewSize = static_cast<Single>(FontSizeStep(g.options.lblPreviewSize, direction));
}

void OptionsMessageClick(Game& g, int slot, int value) {
    OptionSettings& o = g.options;
    if (slot >= 0 && slot < kOptionMessageSlots) o.chkMessage[static_cast<size_t>(slot)] = value ? 1 : 0;
    ShowAllButton(g);
}

void OptionsAllClick(Game& g) {
    OptionsDialogData& d = Dialog(g);
    const bool check = d.cmdAllTag != "0";
    d.cmdAllCaption = g.Text(check ? "OPTIONS0006" : "OPTIONS0005");
    d.cmdAllTag = check ? "0" : "1";
    g.options.chkMessage.fill(check ? 1 : 0);
}

void OptionsNameConfigClick(Game& g, int value, bool dialogVisible) {
    OptionSettings& o = g.options;
    o.chkNameConfig = value ? 1 : 0;
    if (!dialogVisible || IsGeneralConfig(g.st.ConfigName)) return;
    const bool yes = MessageQuery(g, -1, g.Text("OPTIONS0004"), kYesNo) == kYes;
    if (yes) {
        g.settings.SaveSetting(kConfigsApp, "General", "ConfigByName", BoolText(value != 0));
        g.settings.Flush();
    }
    ShowConfigName(g);
    if (yes && g.st.GameRunning) {
        LoadSettings(g, o.lblConfigName, true);
        OptionsConfigurationLoaded(g);
    }
}

void OptionsPickColour(Game& g, int which) {
    OptionSettings& o = g.options;
    Long* swatch = which == 0 ? &o.lblBackColor : which == 1 ? &o.lblForeColor : &o.lblColor;
    // The picker carries the swatch's own caption.
    const char* title = which == 0 ? "OPTIONS0007" : which == 1 ? "OPTIONS0010" : "OPTIONS0008";
    const std::optional<long> chosen = g.host.ChooseColour(*swatch, g.Text(title));
    if (chosen) *swatch = static_cast<Long>(*chosen & 0xFFFFFF);
}

void OptionsPictureChosen(Game& g, const std::string& path) {
    if (path.empty()) return;
    g.options.CMDialogFileName = path;
    g.st.BackgroundPicture = path;
    g.options.lblPictureFile = FileNamePart(path);
    UpdateInfoButton(g);
}

void UpdateInfoButton(Game& g) {
    OptionsDialogData& d = Dialog(g);
    const std::string& picture = g.options.CMDialogFileName;
    d.cmdInfoEnabled = false;
    d.cmdInfoTag.clear();
    if (picture.size() < 3) return;
    const std::string info = picture.substr(0, picture.size() - 3) + "nfo";
    const size_t slash = info.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "./" : info.substr(0, slash + 1);
    const std::string found = FindFile(folder, info.substr(slash == std::string::npos ? 0 : slash + 1));
    if (found.empty()) return;
    d.cmdInfoEnabled = true;
    d.cmdInfoTag = found;
}

void OptionsInfoClick(Game& g) {
    std::string bytes;
    if (!ReadFileBytes(Dialog(g).cmdInfoTag, bytes)) return;
    std::string text;
    for (const std::string& line : Cp1252TextLines(bytes)) text += line + g.st.NewLine;
    MessageBox(g, -1, text, kOKOnly | kInformation);
}

void OptionsClearLog(Game& g) { g.host.ClearOutputLog(); }

std::string HelpPagePath(const Game& g) { return FindFile(g.st.AppPath, "kestrava.html"); }

}  // namespace kv

/*
 * Every GameHost call returns at once. The answers steer callers down their cancel or fallback
 * paths: modal forms and dialogs report cancel or no value, error reports answer ignore, printing
 * fails, and loads of pictures and documents report success. The only state kept is the mouse
 * pointer and the NullScan that Scan hands out, both members of the host.
 */
#pragma once
// A host with no windows, for games run headless (benchmarks, soak runs): it shows nothing, waits
// for nothing, and answers every question as a window closed through its frame would
// (CloseAnswer: Cancel, else No, else OK). Windows count as hidden.
#include "state/Port.h"

namespace kv {

// A short-range scan that draws nothing (a game without windows, a desktop game before the scan
// window is built).
class NullScan : public ScanView {
public:
    // Each drawing call returns at once; only SectorCellPixels gives an answer.
    void DrawSector(int, int, int) override {}
    void ResetSRSCells() override {}
    // A fixed size, so any arithmetic on cell pixels gets the same nonzero number on every call.
    int SectorCellPixels() override { return 32; }
    void DrawFlashRing(int, int, int, int) override {}
    void EndFlash(int, int) override {}
    void ShowTowIcon(int, int) override {}
    void ResetSectorPicture(int, int) override {}
    void AnimateSectorMove(int, int, int, int, int) override {}
    void ShowBeamLines(int, int, bool) override {}
    void SetTractorBeamColours(bool) override {}
    void PlaceMarker(SectorMarker, int, int) override {}
    void ShowMarker(SectorMarker, bool) override {}
    void ShowFlare(int, int, double, double, int) override {}
    void HyperspaceFlash(int, long) override {}
    void AnimateMorvMove(int, int, int, int) override {}
};

class NullHost : public GameHost {
public:
    void AppendOutputLine(const std::string&) override {}
    void ClearOutputLog() override {}
    std::vector<std::string> OutputLines() override { return {}; }
    void ShowNotice(const std::string&, long, bool) override {}
    // The answer depends only on the style, through CloseAnswer; the text and the flag are
    // ignored.
    int AskQuestion(const std::string&, long style, bool) override { return CloseAnswer(style); }
    int ShowNote(bool, const std::optional<std::string>&) override { return 0; }
    void AddBackgroundLine(const std::string&) override {}
    void WaitForMessageClose() override {}
    // Error reports are answered with kIgnore without anything being shown.
    int ShowErrorReport(const std::string&) override { return kIgnore; }
    // Every modal form answers kCancel at once, without being loaded or shown.
    int RunModal(Form) override { return kCancel; }
    // No file, text or colour is ever chosen: each of these returns an empty optional.
    std::optional<std::string> ChooseFile(FileDialogMode, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<long> ChooseColour(long, const std::string&) override { return std::nullopt; }
    void SubmitHighScore(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&) override {}

    void Refresh(View) override {}
    // Returns the member scan_, so the reference stays valid for as long as this host lives.
    ScanView& Scan() override { return scan_; }
    void SetChartQuadrantColor(int, long) override {}
    void FrameChartQuadrant(int) override {}
    void ClearChartHighlights() override {}
    void ShowInfoProgress(const std::string&, bool) override {}

    void Attach(Game&) override {}
    void LoadForm(Form) override {}
    void ApplyLanguage() override {}
    bool IsFormVisible(Form) override { return false; }
    void ShowForm(Form) override {}
    void ShowFormInactive(Form) override {}
    void HideForm(Form) override {}
    // Reports 0 without showing the form.
    int ShowFormChecked(Form) override { return 0; }
    void BringToFront(Form) override {}
    void HideByRegion(Form) override {}
    void ShowByRegion(Form) override {}
    void SetFormEnabled(Form, bool) override {}
    // The pointer is the only setting that round-trips: the last one set is the one read back.
    Pointer MousePointer() override { return pointer_; }
    void SetMousePointer(Pointer p) override { pointer_ = p; }
    void FocusCommandBar() override {}
    void EndProgram() override {}
    // No form has a place, so callers that need one get an empty optional.
    std::optional<FormPlace> PlaceOf(Form) override { return std::nullopt; }
    void PlaceForm(Form, long, long, long, long, bool) override {}
    void NormalizeForm(Form) override {}

    // No sound devices are reported, and PlaySoundFile plays nothing.
    int SoundDeviceCount() override { return 0; }
    void PlaySoundFile(const std::string&, int) override {}

    // Wait returns at once, so timed pauses take no time.
    void Wait(double) override {}
    void TimerChanged(Timer, bool) override {}
    // A fixed time of day, the same on every call.
    double TimeOfDay() override { return 43200; }

    // Printing always reports failure.
    bool PrintLines(const std::vector<std::string>&, const std::string&) override { return false; }

    // A fixed 1024 by 768 pixel area at 15 twips per pixel, that is 15360 by 11520 twips from the
    // origin.
    ScreenArea FreeAreaTwips() override { return {0, 0, 1024L * 15, 768L * 15}; }
    void CenterMouse() override {}
    // Background loads report success with an empty error text, though nothing is loaded.
    bool LoadBackgroundPicture(const std::string&) override { return true; }
    std::string BackgroundPictureError() override { return {}; }
    void SetBackgroundColor(long) override {}
    void HideBackground() override {}
    void DrawVersionText(const std::string&, long) override {}
    void CachePlanetPicture(int, const std::string&) override {}
    // Opening a document reports success without opening anything.
    bool OpenDocument(const std::string&) override { return true; }

private:
    // Starts as Pointer::Default until SetMousePointer changes it.
    Pointer pointer_ = Pointer::Default;
    NullScan scan_;
};

}  // namespace kv

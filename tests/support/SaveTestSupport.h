/*
 * Helps the saved-game and settings tests: whole-file reading and writing beside the game, a save
 * file system that sends each call to DiskSaveFiles() unless it is the one kind of operation named
 * at construction, and fillers that put known values into a GameState. FailingFiles compares that
 * name against each write, rename, read or folder sync; writes and renames also tell KVW from LOG
 * by the path. FillKnownState calls FillKnownStarSystems, so one call fills the saved items, star
 * systems included.
 */
#pragma once
// Shared by the saved-game and settings tests: a scratch folder for the game's folders, and a
// game state with a distinct value in every saved item.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "platform/Files.h"
#include "state/GameState.h"
#include "state/SavedGame.h"
#include "support/Scratch.h"

namespace kv::savetest {

// A fresh folder for one test; games given its Folders() keep their saved games in Saves() and
// find the legacy settings file in Config().
using test::ScratchFolder;

// The result of ReadFileBytes is not checked; the string comes back as that call left it.
inline std::string ReadAll(const std::string& path) {
    std::string s;
    ReadFileBytes(path, s);
    return s;
}

// Writes a file behind the game's back, and has it look at the disk again.
inline void WriteAll(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
    // disk before ForgetFileStamps runs.
    std::ofstream(path, std::ios::binary) << bytes;
    ForgetFileStamps();
}

// The disk, with one kind of operation failing: "write KVW", "write LOG", "read" (the game
// file reads back changed), "rename KVW", "rename LOG" or "sync".
// A failing operation leaves the system's error number `error`.
class FailingFiles : public SaveFileSystem {
public:
    explicit FailingFiles(std::string failing, int error = EIO) : failing_(std::move(failing)), error_(error) {}
    bool WriteFlushed(const std::string& path, const std::string& bytes) override {
        if (Fails("write", path)) {
            // A failing write leaves the first half of the bytes (10 bytes give 5), so the test
            // finds a torn file; errno is set afterwards so the file calls in WriteAll cannot
            // overwrite it.
            WriteAll(path, bytes.substr(0, bytes.size() / 2));
            errno = error_;
            return false;
        }
        return DiskSaveFiles().WriteFlushed(path, bytes);
    }
    bool Read(const std::string& path, std::string& bytes) override {
        const bool ok = DiskSaveFiles().Read(path, bytes);
        // Under "read" the lowest bit of the middle byte is flipped for any path read (10 bytes
        // change bytes[5]), yet the disk's success is still returned, so only the content reveals
        // the damage.
        if (failing_ == "read" && !bytes.empty()) bytes[bytes.size() / 2] ^= 1;
        return ok;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        // The target path decides whether a rename fails, not the source.
        if (!Fails("rename", to)) return DiskSaveFiles().Rename(from, to);
        errno = error_;
        return false;
    }
    // Remove, Exists and WrittenAt never fail, whatever operation was named.
    bool Remove(const std::string& path) override { return DiskSaveFiles().Remove(path); }
    bool Exists(const std::string& path) override { return DiskSaveFiles().Exists(path); }
    std::optional<std::filesystem::file_time_type> WrittenAt(const std::string& path) override {
        return DiskSaveFiles().WrittenAt(path);
    }
    bool SyncFolder(const std::string& folder) override {
        // Under "sync" every folder sync fails, whichever folder is given.
        if (failing_ != "sync") return DiskSaveFiles().SyncFolder(folder);
        errno = error_;
        return false;
    }

private:
    bool Fails(const std::string& op, const std::string& path) const {
        // Only a path containing ".KVW" counts as KVW; every other path counts as LOG, so "write
        // LOG" fails the writes of all such files.
        const std::string kind = path.find(".KVW") != std::string::npos ? "KVW" : "LOG";
        return failing_ == op + " " + kind;
    }
    std::string failing_;
    int error_;
};

// Star systems of the known state: quadrant (r, r) holds r % 4 + 1 systems (20 in all).
inline void FillKnownStarSystems(GameState& s) {
    // The diagonal quadrants hold 2, 3, 4, 1, 2, 3, 4, 1 systems for r = 1 to 8, which sum to 20.
    for (int r = 1; r <= 8; ++r)
        for (int n = 1; n <= r % 4 + 1; ++n) {
            SolarSystemRecord& rec = s.StarSystem(r, r, n);
            rec.SetName("Sys " + std::to_string(r) + "-" + std::to_string(n));
            // The second system of each quadrant gets an empty descriptor name, so systems with
            // and without one both appear.
            rec.DescriptorName = n == 2 ? "" : "SYS" + std::to_string(r) + std::to_string(n) + ".ssd";
            rec.PlanetCount = static_cast<Integer>(n + 2);
            rec.SystemValue2 = static_cast<Integer>(r - 4);
            rec.SectorRow = static_cast<Integer>(r);
            rec.SectorCol = static_cast<Integer>(9 - r);
            // Each system gets its own value: r = 3, n = 2 gives -70000 + 3000 + 2 = -66998.
            rec.SystemValue3 = -70000 + r * 1000 + n;
            for (int p = 0; p < 10; ++p) {
                PlanetEntry& e = rec.Planets[static_cast<size_t>(p)];
                e.PlanetValue1 = static_cast<Integer>(p * r);
                e.PlanetValue2 = static_cast<Integer>(-p);
                e.PlanetValue3 = static_cast<Integer>(p + n);
                // Unlike its neighbours this is not cast to Integer; p = 2, r = 3 gives 32768 + 14
                // + 3 = 32785.
                e.PlanetValue4 = 16384 * 2 + p * 7 + r;
                e.PlanetValue5 = static_cast<Integer>(p % 15);
                e.PlanetFlag = p == 3 ? -1 : p * 100000;
                const int64_t bits[] = {12345, -5000, 10000000, 0, 1, -123456789012345LL};
                // (p + r) % 6 walks through all six values; p = 0, r = 1 picks -5000.
                e.PlanetBits = bits[static_cast<size_t>((p + r) % 6)];
            }
        }
}

// A state with a distinct value in every item a saved game keeps, consistent with what the
// reader checks and recomputes (class-2 power and scan range follow the upgrade levels).
inline void FillKnownState(GameState& s) {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            s.SectorGrid[r][c] = static_cast<Integer>((r * c) % 8);
            s.SpareGrid[r][c] = static_cast<Integer>(r * 10 + c - 50);
            // Quadrants where (r + c) % 3 == 0, such as (1,2), are stored as -1; the others get
            // 100 * r + c.
            s.KnownGalaxy[r][c] = static_cast<Integer>((r + c) % 3 == 0 ? -1 : 100 * r + c);
            // On the diagonal the ones digit adds r % 4 + 1, the same count FillKnownStarSystems
            // gives quadrant (r, r).
            s.Galaxy[r][c] = static_cast<Integer>(100 * (c % 3) + 10 * (r % 4) + (r == c ? r % 4 + 1 : 0));
            s.CloakedPerQuadrant[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = static_cast<Integer>(r - c);
        }
    s.PrevQuadCol = 7, s.DamageReportMode = 2, s.SectorPickMode = kPhaserPick, s.QuadrantPickMode = 1;
    s.UpgradeTable = {0, 2, 3, 4, 1, 5};
    s.TorpedoClass2Power = 4, s.LRSRange = 5, s.ShieldsChanged = -1, s.TurnPassedWarp = 1;
    s.TechLevel = 6.25;
    // SystemsCount of 20 equals the number of systems FillKnownStarSystems creates.
    s.MissionType = 2, s.UpgradesOn = -1, s.MissionGoal = 17, s.SystemsCount = 20, s.FirePlanMode = 2;
    s.GoalBySystems = 1, s.KeepTech = -1, s.GoalSystemsDone = 4, s.SpecialSystems = 3;
    s.MaxShields = 2400, s.ShieldLevel = 1234, s.Docked = 1, s.SoundOn = 0;
    s.WarpFactor = 3.7f, s.HitChance = 0.2f, s.QuadrantChanged = 0, s.TimeOffset = 1.25f;
    s.ShipEnergy = 14321, s.MaxEnergy = 15000, s.MaxTorpedoesClass1 = 70, s.TorpedoStockClass1 = 55;
    s.TorpedoStockClass2 = 9, s.MaxTorpedoesClass2 = 20, s.QuadZarvonis = 2, s.QuadStars = 1;
    s.QuadStarbase = 3, s.HostileTurnFlag = -32767, s.ScoreCounterA = 11;
    s.InitialZarvonis = 33, s.ZarvonisLeft = 21, s.ZarvonisCounted = 20;
    s.TimeLeft = 12.345678f, s.TotalTime = 40, s.ScoreCounterB = 12, s.DockCount = 3, s.GoalProgress = 5;
    s.ScoreCounterC = 13, s.ScoreCounterD = 14, s.GameLength = 3, s.SkillLevel = 7, s.ZarvoniBaseShips = 2;
    s.ZarvoniBaseDestroyed = -1, s.ScoreCounterE = 15, s.FlaggedZarvonis = 12;
    s.MaxStarbaseStrength = 50000, s.ZarvoniBaseStrength = 35000, s.ConditionText = "*RED*";
    s.Probes = 6, s.MaxProbes = 10, s.TacticalQuadRow = 5, s.TacticalQuadCol = 6, s.ZarvoniBaseKnown = -1;
    s.FinalReportFlag = 1, s.RepairRate = 80.5f, s.StarbaseCount = 1, s.StarbasesLost = 1;
    s.StatCounterF = 16, s.StatCounterG = 17, s.ShipLost = 0, s.StatCounterH = 18;
    s.ShipQuadrantRow = 5, s.ShipQuadrantCol = 6, s.ShipSectorRow = 2, s.ShipSectorCol = 3, s.PrevQuadRow = 4;
    s.MorvStrength = 1200000, s.MorvCountdown = 4, s.MorvRegen = 5000, s.MorvStarsTaken = 2;
    s.MorvCountdownStarted = -1, s.MorvShipsDestroyed = 1;
    s.MorvCounterA = 3, s.MorvMoveFlag = -1, s.MorvBasesTaken = 1;
    // The product is taken in float, giving about 0.64 rather than a literal.
    s.ShieldFactor = 0.8f * 0.8f, s.RetrofitSystem = 4, s.MorvTimerScale = 4.7f, s.CloakedKilled = 2;
    s.LRSDone = -1, s.ConditionIndex = 3, s.EnteringSystem = 0, s.SelfDestructActive = -1;
    for (size_t b = 0; b <= 3; ++b) {
        s.Starbases[0][b] = static_cast<Long>(7 * b);
        s.Starbases[1][b] = static_cast<Long>(b + 1);
        s.Starbases[2][b] = static_cast<Long>(8 - b);
        s.Starbases[3][b] = static_cast<Long>(b * 10000) - 1000;
        // The % 9 keeps every starbase sector value between 0 and 8.
        for (size_t f = 0; f <= 2; ++f) s.StarbaseSectors[f][b] = static_cast<Integer>((f + b) % 9);
    }
    for (size_t f = 1; f <= 4; ++f)
        for (size_t i = 1; i <= 10; ++i) s.ZarvoniShips[f][i] = static_cast<Integer>(f <= 2 ? i % 9 : i * f - 20);
    for (size_t f = 1; f <= 2; ++f)
        for (size_t i = 1; i <= 5; ++i) s.CloakedShips[f][i] = static_cast<Integer>((f + i) % 9);
    for (size_t i = 1; i <= 4; ++i) s.MorvShip[i] = static_cast<Integer>(i + 2);
    s.RetrofitSlots = {0, 1, 0, 2, 0, 3};
    s.RetrofitButtonTag = {"3", "", "12", "", "7"};
    for (size_t i = 1; i <= 8; ++i) s.SystemDamage[i] = static_cast<Single>(i) * 0.75f;
    for (size_t i = 0; i <= 10; ++i) s.ZarvoniEnergy[i] = static_cast<Integer>(i * 10) - 1;
    s.ZarvoniBase = {-1, 4, 5, 6, 7, 40000};
    s.StarbaseFlags = {0, -1, 0, 1};
    for (size_t i = 1; i <= 7; ++i) s.ColorTable[i] = static_cast<Long>(i * 1000);
    for (size_t i = 1; i <= 10; ++i) s.ZarvoniFlags[i] = static_cast<Integer>(i % 2 ? -1 : 0);
    for (size_t i = 1; i <= 5; ++i) s.CloakedEnergy[i] = static_cast<Integer>(i * 50);
    // The name holds UTF-8 bytes, double quotes and a comma, so a saved name is checked with
    // non-ASCII bytes and separators in it.
    s.CaptainName = "Kapit\xC3\xA4n \"Ace\", Esq.";
    FillKnownStarSystems(s);
    s.ScoreEligible = false;
    s.ConfigName = "Jane Doe";
}

}  // namespace kv::savetest

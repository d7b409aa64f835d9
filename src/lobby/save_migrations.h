#pragma once

/// Brings the stored progress into line with this version of the app. All need the catalogue.
/// A step that runs once per install is marked as done only after its work.
namespace cabinet::SaveMigrations {

/// Once: counts the stages won from the stage records, for saves older than the counters.
void InitPassCounters();

/// Counts a mode's stages anew when its counter holds what no play could have put there.
void RecountImpossibleCounters();

/// Once: gives every counted tangram stage its record, which an earlier version failed to write.
void RepairTangramRecords();

/// Deletes the records of modes and stages that the catalogue does not have, and lowers the pass
/// counters to match.
void DropMisfitRecords();

/// Once: opens every game for a player who was here before games had locks.
void UnlockGamesForOldPlayer();

}  // namespace cabinet::SaveMigrations

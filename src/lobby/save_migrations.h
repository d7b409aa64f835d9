#pragma once

/// Brings the stored progress into line with this version of the app. All need the catalogue.
/// A step that runs once per install is marked as done only after its work.
namespace cabinet::SaveMigrations {

/// Once: counts the stages won from the stage records, for saves older than the counters.
void InitPassCounters();

/// Counts a mode's stages anew from the records when its counter is no count at all: not a whole
/// number, or below zero. A counter above what any mode may hold comes down to its mode's stages.
/// A smaller one above its own mode's stages is a count, and is left to `DropMisfitRecords`.
void RepairUnreadableCounters();

/// Once: gives every counted tangram stage its record, which an earlier version failed to write.
void RepairTangramRecords();

/// Deletes the records of modes and stages that the catalogue does not have, and lowers the pass
/// counters to match. A counter that stays above its mode's stages is kept, and logged.
void DropMisfitRecords();

/// Once: opens every game for a player who was here before games had locks.
void UnlockGamesForOldPlayer();

}  // namespace cabinet::SaveMigrations

// The kinds of station, of their managers and of their upgradable properties. The numbers are saved.
#pragma once

namespace lw {

enum class EManagerType { Shaft, Elevator, Warehouse };
enum class EManagerStatus { Idle, InEffect, Cooling };
enum class EManagerBufKind { LoadingSpeed, UpgradeCost, MovementSpeed, MiningSpeed };
enum class EManagerTitle { JuniorTitle, MediumTitle, SeniorTitle };
enum class EManagerGender { Female, Male };

enum class PropertyType {
  // The warehouse.
  TranExtraction,
  Transporters,
  LoadperTransporter,
  LoadingSpeed,
  WalkingSpeed,
  // A shaft.
  MineExtraction,
  Miners,
  MinerWalkingSpeed,
  MiningSpeed,
  WorkerCapacity,
  // The elevator.
  EleExtraction,
  EleLoad,
  EleMovementSpeed,
  EleLoadingSpeed,
};

}  // namespace lw

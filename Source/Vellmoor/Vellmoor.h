#pragma once

/** The script package that holds every reflected type of the game. */
#define VELLMOOR_PACKAGE "/Script/Vellmoor"

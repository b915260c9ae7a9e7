#pragma once

/**
 * How the user interface moves focus between widgets. Every switch is on by default; a game that drives its menus
 * itself turns them off.
 */
class FNavigationConfig
{
public:
    /** Moving focus with the Tab key. */
    bool bTabNavigation = true;
    /** Moving focus with the keys of the configuration's key rules (arrow keys and the like). */
    bool bKeyNavigation = true;
    /** Moving focus with a gamepad's analog stick. */
    bool bAnalogNavigation = true;
};

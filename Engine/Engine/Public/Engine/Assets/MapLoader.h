#pragma once

#include "Core/UnrealString.h"

class UWorld;

/**
 * Levels: one text file per map under Content/, "/Game/Maps/Arena" being Content/Maps/Arena.map. Each "[Actor]"
 * section places one actor, in file order:
 *
 *     [Actor]
 *     Class=/Game/Scripts.BP_Arena      (a native or content actor class)
 *     Name=Arena                        (optional)
 *     Location=0,500,0                  (X,Y,Z; optional)
 *     Rotation=0,90,0                   (Pitch,Yaw,Roll; optional)
 *     Tags=EnemySpawn,Checkpoint        (optional)
 *     InitialSpawnDelayTime=1.5         (any other key: an editable property of the class)
 *
 * An optional "[WorldSettings]" section holds the level's own settings: DefaultGameMode=/Script/Game.MyGameMode
 * names the game mode the level plays under, over the configured default (UWorld::GameModeOverride).
 *
 * A map is outside input, read by FKeyValueReader: a path that leaves Content/ loads nothing; a line that does not
 * read, a section other than [Actor] and [WorldSettings], a section with no usable actor class, a name already taken,
 * or a value that does not read is skipped with a message naming the map and the line; nothing crashes.
 */
class FMapLoader
{
public:
    /** The largest map file read, in bytes. */
    static constexpr int64 MaxMapFileSize = 256 * 1024;

    /** Spawns the map's actors into World (before or after it begins play); returns how many were placed. */
    static int32 LoadMap(UWorld* World, const FString& MapPath);

    /** Why MapPath cannot be loaded (not a content path, or its file cannot be read), or empty when it can. */
    static FString DescribeMapProblem(const FString& MapPath);

    /** Places the actors that Text describes; the parsing half of LoadMap. */
    static int32 LoadMapText(UWorld* World, const FString& Text, const FString& MapNameForMessages);
};

#pragma once
#include "engine/core/NamedEnum.h"

// Enums used as table fields. Tables store them as integers; several member names are also
// preference keys (the chosen item per EItemType, the dressing-room levels, the seen storylines).
NAMED_ENUM(EItemType, (Environment, 0), (Model, 1), (Cloth, 2), (Shoe, 3), (Shoe_Bandage, 4),
    (Hair_Obstacle, 5), (Knife, 6), (Shoe_Equip, 7), (Boy_Cloth, 8), (Boy_Shoe, 9), (Boy_Hair, 10),
    (MaxType, 11), (Photo_Pose, 12));

// 5 to 11 are the staged shows; BigShowStart and BigShowEnd only mark that range.
NAMED_ENUM(EGameType, (Pose, 0), (Make_Shoe, 1), (Rotate, 2), (Dance, 3), (Take_Photo, 4),
    (BigShowStart, 5), (Giselle, 6), (SwanLake, 7), (Romeo, 8), (Nutcracker, 9), (Cinderella, 10),
    (BigShowEnd, 11));

NAMED_ENUM(PosterType, (None, 0), (Giselle, 1), (SwanLake, 2), (Romeo_Juliette, 3), (Nutcracker, 4),
    (Cinderella, 5));

NAMED_ENUM(StoryLineType, (None, 0), (Audition, 1), (Well_Done, 2), (Artist, 3), (First_Artist, 4),
    (Demi_soloist, 5), (Soloist, 6), (Principal, 7), (School, 8), (Preshow_SwanLake, 9),
    (Preshow_Remo, 10), (PreshowGiselle, 11), (Preshow_Nutcracker, 12), (Preshow_Cinderella, 13),
    (Giselle, 14), (Remo, 15), (SwanLake, 16));

NAMED_ENUM(EUnlockUIType, (UnlockUI, 0), (Reward, 1));

NAMED_ENUM(EDailyRewaradType, (Coin_Reward, 0), (Surprise_Box_Small, 1), (Surprise_Box_Big, 2), (Item, 3));

NAMED_ENUM(ERewardType, (Item, 0), (Function, 1));

NAMED_ENUM(EDressSceneUpgradeType, (Floor, 0), (Wall, 1), (Decorations, 2));

NAMED_ENUM(EAchievementType, (Gain_Star, 0), (Unlock_Item, 1), (Play_Level, 2), (Day_Of_Play, 3));

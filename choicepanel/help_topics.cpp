// The help topics: what the player reads in the reading window, one paragraph a string.
#include "choicepanel/menu_texts.h"

namespace menutexts {

namespace {

// The place in this list is the topic's number: the first entry is topic 1, the tenth and last is
// topic 10. A topic put in the middle shifts the number of each one after it, so whatever lists
// the topics by number must change with it; one added at the end leaves the old numbers alone. The
// titles exist here only as comments and are not part of what help_topic returns.
const std::vector<std::vector<std::string>> TOPICS = {
    // Overview
    {
        "Tidewrack 2 is primarilly about managing plots of land where you complete tasks to "
        "collect resources.  Each plot of land has a number of workers living on it, and each "
        "worker can do one job at a time.  Every job takes some amount of time to finish, from "
        "a few seconds to hours.  So it pays to keep all of your workers busy at once, setting "
        "some of them on the long jobs while the others finish short jobs side by side.",
    },
    // Knowing the terrain
    {
        "Your plot of land is a 10 by 10 grid of tiles, which you can move through using the "
        "arrow keys or number row.  Every tile holds one kind of terrain, such as grass, "
        "trees, water, rocks or a building you built.  Most jobs need you to stand on a tile "
        "of a certain kind before they can be done, so you will need to be on a tree tile if "
        "you want to cut down a tree.  A tile that is being used by a job can not take another "
        "job until the first one has finished.  So if you have two water tiles, you will only "
        "be able to do two water jobs at the same time, however many workers are idle.  "
        "Pressing Enter on a tile will list every job you qualify for on that tile, and the "
        "terrain you stand on decides which come first!",
    },
    // Getting started
    {
        "One of the first goals you should set for yourself, is to increase how many workers "
        "you have.  Your storehouse only houses 2 people, so you will need to build houses to "
        "make room for more.  Press Space to hear a list of all jobs, among them Construct a "
        "house, and press Left on any job in that list to hear what it requires.  To begin "
        "with, gather some long grass and weave it into twine, collect a few rocks, and pick "
        "up sticks.  These three materials unlock many new jobs, such as making your first "
        "tools, and the tools in turn unlock even more.  Soon you will have far more jobs than "
        "workers.",
    },
    // Feeding your people
    {
        "Tidewrack 2 has a long list of foods, so things are kept simple with a single thing "
        "called food energy.  Every job performed uses 1 food energy from the plot of land it "
        "is done on, and without energy your workers will refuse to start anything.  Press "
        "Shift+V to hear the foods you are holding, and convert them into food energy.  Foods "
        "that are combined into new foods are worth much more energy than the parts they were "
        "made from, so a hot beef stew feeds your people far better than the raw things that "
        "went into the pot.  Be careful not to live on a single food, because eating the same "
        "kind of food again and again makes it worth less and less energy each time.  A varied "
        "table of bread, fish, cheese and fruit will carry your people much further than "
        "apples.",
    },
    // Gaining money
    {
        "From time to time you are going to need more coins to purchase things from the "
        "kingdom.  Coins buy goods at the marketplace, and new workers cost coins as well.  "
        "The surest way to make money is a mine.  With shovels, hammers and lumber you can dig "
        "a tunnel into the ground.  All underground tiles start out hidden, and each time you "
        "extend the tunnel, the 4 tiles next to it are revealed.  Deep down you will find "
        "metal ores, and once you have a smeltery you can turn them into bars.  The kingdom is "
        "always eager to buy metal bars, and it pays for them in good coins.  Keep an eye on "
        "your shovels and hammers while you dig, since tools wear out with use and a mine with "
        "no tools is only a hole.  Gems turn up in the very deepest tiles as well.",
    },
    // Expanding to new lands
    {
        "Eventually you will have mined everything valuable out of the ground, built up a "
        "large collection of buildings, and tilled large areas of farmland.  When that day "
        "comes, a task will become available that sends one of your workers out to settle a "
        "new plot of land.  Each plot of land keeps its own inventory, so the goods you "
        "collect on one will not be found on another.  Carts can carry materials from one plot "
        "of land to another, letting an old plot supply a young one.  A new plot starts small, "
        "so send it whatever it needs.  You can travel between your plots at any time at all "
        "by pressing P.",
    },
    // Dealing with goblins
    {
        "Goblins still occupy these lands, though their numbers are rather small following the "
        "war.  A band of goblins takes up a tile just like any other terrain.  The 4 tiles "
        "directly above, below, to the left and to the right of them are disabled, and no job "
        "can be done on them while the goblins remain.  To deal with them you will need "
        "soldiers.  A pikeman or a knight allows a job to be performed on the goblin tile "
        "itself, which kills the goblins and frees up the land around them.  Don't wait too "
        "long, because goblins that are left alone slowly spread to the tiles next to them.  "
        "Press G to hear a list of every tile where goblins are living on the plot of land you "
        "are on.",
    },
    // The passage of time
    {
        "When playing multiplayer, the game server runs a 1 week cycle from Sunday morning "
        "until Saturday night.  Throughout the week the game moves through several stages, and "
        "each new stage unlocks jobs that were not available before.  At the end of each week "
        "the high scores are posted, and every player starts the following week on a single "
        "blank plot of land, with the same chances as everyone else.  Any changes to the rules "
        "are announced ahead of time, and take effect as the next week begins.  In a single "
        "player game there is no weekly cycle.  The stages follow the time you have spent "
        "playing instead, and a new stage arrives after each seven and a half hours of play.  "
        "Some jobs will stay locked until their stage has been reached, so if a job is missing "
        "from the list of all jobs, it may simply be waiting for a later stage.  Entering "
        "certain stages also plays the next part of the story, which you can listen to again "
        "at any time from the Story entry of the main menu.",
    },
    // Tidewrack 1 in a nut shell
    {
        "To players who have not played through Tidewrack 1, or who played too long ago to "
        "remember, here is a very short summary of the story.",
        "A war between the kingdom and the goblin tribes has left the land in ruins.  You were "
        "sent by King Verirure to rebuild a forgotten village on the coast, with little more "
        "than a storehouse and a couple of tired workers.  Over many seasons you grew it into "
        "a town, and fought the goblins who raided.  Along the way you learned the reason for "
        "the war: a relic buried beneath the sea cliffs, which the goblins believed had been "
        "stolen from them.  The story ended with the relic returned, and an uneasy peace "
        "between the two peoples.",
    },
    // The ending story to Tidewrack 1
    {
        "Tidewrack 1 ends with the following story (spoiler alert)...  The night before the "
        "last battle, the village was quiet.  The workers had stopped singing in the fields "
        "weeks ago, and the smoke from the smeltery hung low over the rooftops like a grey "
        "blanket.  You stood on the wall of the old storehouse, the first building you ever "
        "raised on this coast, and looked out toward the forest where the goblin fires burned. "
        " There were more of them than ever before.  Hundreds of tiny orange lights, spread "
        "out along the tree line from the river to the hills, and every one of them a camp.",
        "Your scouts had returned that evening with grim news.  The goblin tribes had gathered "
        "from every valley and every cave, and they were no longer raiding for food or for "
        "tools.  They were marching on the sea cliffs, toward the place where your miners had "
        "broken through into the old vault three seasons ago.  The vault where you had found "
        "the relic, a carved stone disc the size of a cart wheel, humming faintly whenever "
        "anyone laid a hand on it.  The miners had refused to go back down after that, and you "
        "could not blame them.",
        "You had sent word of the find to King Verirure, as any loyal vassal would.  His "
        "answer had come back quickly, sealed in red wax: guard the relic, tell no one, and "
        "wait for his soldiers.  The soldiers never came.  Instead came more letters, each one "
        "shorter than the last, each one asking how deep the vault went and whether anything "
        "else had been found down there in the dark.  You began to suspect that the king knew "
        "far more about the disc than he was willing to put into writing, and that he had "
        "known it all along.",
        "It was old Marra, the weaver, who first understood what the goblins wanted.  She had "
        "lived on the coast long before the war, and she remembered the stories her "
        "grandmother told about the people of the cliffs.  The goblins were not always "
        "raiders, she said.  Long ago they had tended the tide pools and the kelp beds, and "
        "the disc had been their calendar, telling them when the great tides would come and "
        "when the fish would return to the bay.  Marra told you all of this by the fire, her "
        "hands never once stopping their weaving.",
        "According to Marra, the disc was taken from them by the king's own great grandfather, "
        "who believed it could be used to call the tides at will.  It could not.  But without "
        "it the goblins lost track of the seasons, their harvests from the sea failed year "
        "after year, and they were driven inland to starve in the forests.  The war, she said, "
        "had never been about land.  It had been about the disc, and about a wrong that nobody "
        "in the kingdom remembered anymore.  You asked her why she had never said any of this "
        "before.  She said that nobody had ever asked.",
        "You did not sleep that night.  At first light you walked down into the mine yourself, "
        "past the tunnels your workers had dug with stone shovels and then with iron ones, "
        "past the veins of copper and the glittering pockets of gems, all the way to the vault "
        "at the bottom.  The disc lay where you had left it, wrapped in wool on a bed of "
        "straw.  When you touched it, the humming grew louder, and for a moment you could "
        "almost hear the sea breathing through the rock.  You picked it up, heavier than it "
        "looked, and carried it up the long ladder toward the light.",
        "By the time you came back up, the goblins had reached the edge of the fields.  Your "
        "pikemen stood in a ragged line along the fence, spears lowered, and behind them the "
        "knights waited on their horses, the ones you had bred and fed and fortified for so "
        "many long weeks.  Every worker in the village had picked up something sharp.  Nobody "
        "expected to see the evening.  You saw the blacksmith's apprentice, barely twelve "
        "years old, holding a hammer far too big for him, and trying very hard not to cry.",
        "You walked out alone between the two lines, carrying the disc in your arms.  The "
        "goblins fell silent.  For a long moment nobody moved at all, and then an old goblin "
        "with a crooked staff stepped forward from the crowd.  He was thin and grey, and his "
        "eyes were fixed on the disc.  You held it out to him, and he took it carefully, the "
        "way a farmer takes a newborn lamb, and pressed his forehead against the carved stone. "
        " Behind him, the whole goblin army lowered its weapons, as quietly as falling snow.",
        "What happened next was told in a hundred different ways in the taverns of the kingdom "
        "for years afterward.  Some said the sky went dark.  Some said the sea rose up the "
        "cliffs and sang.  What is certain is that the tide came in that morning farther than "
        "anyone living had ever seen it, flooding the old tide pools below the cliffs, and "
        "that when it went out again, the pools were full of fish.  The fishermen of the "
        "village still speak of it, and they swear that the fish that morning jumped straight "
        "into their baskets.",
        "The goblins did not attack.  They went down to the shore instead, all of them, and "
        "began to work the pools as their ancestors had.  Your workers lowered their "
        "pitchforks and their clubs, and one by one they went back to the fields, because "
        "there was still hay to bring in and cows to milk, war or no war.  By nightfall the "
        "smoke of goblin cooking fires rose from the beach, and for the first time in years it "
        "did not smell like a threat.  Some of your workers even wandered down to the beach "
        "that first evening, and came back with fish of their own.",
        "The king's soldiers arrived nine days later, three hundred of them, with banners and "
        "drums and a letter bearing the royal seal.  The letter ordered you to hand over the "
        "relic at once.  When you explained that the relic was gone, returned to its rightful "
        "owners on the beach below, the captain turned very pale.  He read the letter again, "
        "as if the words might have changed, and then he asked to see the beach for himself.  "
        "You walked down together, and you did not say a word the whole way, because there was "
        "nothing left that needed to be said.",
        "What the captain saw there was not an army of raiders, but a village of fishers "
        "mending nets and drying kelp on wooden racks.  The goblin elder met him at the edge "
        "of the sand with a basket of smoked fish.  The captain, who had fought in the war "
        "since he was a boy, did not know what to do with a basket of fish.  He stood there "
        "holding it for a long time, and then he sat down on a rock and ate one.  His soldiers "
        "watched from the cliff top in disbelief, and then, one by one, they came down to join "
        "him.",
        "The captain's report to King Verirure has never been made public.  But within a "
        "season the king had declared the war over, and a treaty was signed on the sea cliffs, "
        "with the disc resting on a table between the two parties.  The goblins kept the shore "
        "and the tide pools, the kingdom kept the hills and the mines, and the forest between "
        "them was shared by both.  It was not a perfect peace, but it was the first one either "
        "side had known in three generations.  Your name was written at the bottom of the "
        "treaty, in small letters, as a witness.",
        "Your village grew quickly after that.  Traders came up the coast road now that it was "
        "safe, and the goblins traded fish and kelp and pearls for your lumber, your bread and "
        "your iron tools.  A few goblin children learned to braid long grass into twine faster "
        "than any of your workers, and a few of your workers learned to read the tides from "
        "the carved stone, though never as well as the old elder did.  The fields that had "
        "once been a battle line were ploughed and planted, and the fence where your pikemen "
        "stood became a market where both peoples traded every week.",
        "Old Marra lived to see the treaty signed, and she wove a great tapestry of the "
        "morning the tide came in.  It hung in the storehouse for many years, the storehouse "
        "that had by then become a town hall, and visitors from all over the kingdom came to "
        "look at it.  In the corner of the tapestry she wove a small figure walking alone "
        "between two armies, carrying a disc.  She never said who it was meant to be, and you "
        "never asked.  When she died that winter, the whole village followed her to the cliffs "
        "and the tide came in to meet them.",
        "As for the king, he never forgave you entirely.  The letters stopped, and your name "
        "was left off the list of honored vassals that year and every year after.  But the "
        "taxes from the coast grew so large that even Verirure could not complain for long, "
        "and in time he sent a gift of his own: a deed to a stretch of wild land far to the "
        "north, where nobody had settled since before the war.  The deed came with a short "
        "note.  It said only, try not to start another war up there.  You laughed for the "
        "first time in ages.",
        "And so the story of Tidewrack ends where the story of Tidewrack 2 begins: with a "
        "worker, a storehouse, and an empty plot of land waiting to be tamed.  The goblins are "
        "fewer now, and most of them keep to the shore.  But the land is wide, the kingdom is "
        "hungry for coins, and somewhere out there other settlers are already racing to claim "
        "the best ground before you.  Pick up your stone axe.  There is a lot of work to do.  "
        "Your storehouse is waiting, your two tired workers are already complaining about the "
        "weather, and the long grass will not braid itself into twine.  Good luck, settler.",
    },
};

}  // namespace

// Topics are numbered from 1, not 0. The result is a reference into the table, so nothing is
// copied, and it stays valid as long as the program runs because the table is const and never
// changes after it is built. The table is filled during start-up, before main, so a global object
// in another source file must not call this from its own constructor: the order between files is
// not fixed, and the table could still be empty.
const std::vector<std::string>& help_topic(int n) {
  // The upper bound comes from the table itself, so a new topic needs no change here. With ten
  // topics, 1 and 10 pass, while 0, -1 and 11 throw, the last with the text "help topic 11 does
  // not exist". The size is cast to int to keep the comparison signed. A wrong number is thrown
  // back to the caller instead of giving an empty topic, so a caller that cannot be sure of its
  // number has to catch IndexError.
  if (n < 1 || n > static_cast<int>(TOPICS.size()))
    throw retrokit::IndexError("help topic " + std::to_string(n) + " does not exist");
  // Topic 1 is at index 0 and topic 10 at index 9. The square brackets do no bounds check of their
  // own, so this line depends on the test above: with n at 0 the cast would turn -1 into a huge
  // index. Keep the test first if this is rearranged.
  return TOPICS[static_cast<std::size_t>(n - 1)];
}

}  // namespace menutexts

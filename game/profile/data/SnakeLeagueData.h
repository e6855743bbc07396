/*
 * Keeps the league's authored tables and passes them to a visitor through Fields, the nested
 * structs doing the same for their own entries. Icons sit in a list separate from the leagues, and
 * no length check ties the two. GetLeagueIcon copes with a shorter icon list by clamping the
 * index.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/profile/PurchaseContainer.h"

/// The snake league's ladder of leagues, its bot pool, the points of an arena game and the bots'
/// behaviour switches.
class SnakeLeagueData : public DataAsset {
public:
    using DataAsset::DataAsset;

    struct SnakeLeague {
        std::string Name;
        int Rating = 0;
        std::vector<PurchaseContainer> Rewards;
        // This and MoveSpeedMultiplier start at 1, the neutral value of a factor, rather than 0.
        float BotIncreaseCoefficientByPlayerWins = 1;
        float MoveSpeedMultiplier = 1;

        template <class V>
        void Fields(V& v) {
            v("Name", Name);
            v("Rating", Rating);
            v("Rewards", Rewards);
            v("BotIncreaseCoefficientByPlayerWins", BotIncreaseCoefficientByPlayerWins);
            v("MoveSpeedMultiplier", MoveSpeedMultiplier);
        }
    };

    struct SnakeLeagueBot {
        std::string Id;
        // With 10 here and an excluded maximum of 15, the highest whole value is 14; equal ends
        // leave no value.
        int ChangeRatingLow = 0;
        /// Excluded.
        int ChangeRatingMax = 0;

        template <class V>
        void Fields(V& v) {
            v("Id", Id);
            v("ChangeRatingLow", ChangeRatingLow);
            v("ChangeRatingMax", ChangeRatingMax);
        }
    };

    // The switches start off, so an entry that sets none of them describes a bot without these
    // behaviours.
    struct SnakeLeagueAiSettings {
        bool AvoidPlayers = false;
        bool FarSeen = false;
        bool SearchingBonuses = false;
        bool FastRotation = false;

        template <class V>
        void Fields(V& v) {
            v("AvoidPlayers", AvoidPlayers);
            v("FarSeen", FarSeen);
            v("SearchingBonuses", SearchingBonuses);
            v("FastRotation", FastRotation);
        }
    };

    /// Sprite paths, one per league.
    const std::vector<std::string>& Icons() const { return _icons; }
    const std::vector<SnakeLeague>& Leagues() const { return _leagues; }
    const std::vector<SnakeLeagueBot>& Bots() const { return _bots; }
    /// Rating points by final arena place, index 0 the winner.
    const std::vector<int>& PlaceRewards() const { return _placeRewards; }
    int ScoreForKills() const { return _scoreForKills; }
    int ScoreForFruits() const { return _scoreForFruits; }
    const std::vector<SnakeLeagueAiSettings>& SnakeLeagueAiSettingsList() const { return _snakeAiLeaguesSettingsList; }
    const SnakeLeagueAiSettings& UsualGameAiSettings() const { return _usualGameAiSettings; }

    /// The icon of that league, clamped to the list; empty without icons.
    std::string GetLeagueIcon(int leaguePrev) const {
        // Has to come first: without icons the upper bound would be -1, below the lower bound 0,
        // and std::clamp is undefined for such bounds.
        if (_icons.empty()) return {};
        // With three icons, league 5 gives index 2 and league -1 gives index 0.
        return _icons[static_cast<size_t>(std::clamp(leaguePrev, 0, static_cast<int>(_icons.size()) - 1))];
    }

    // Replaces these three tables and leaves icons, scores and AI settings as they are. References
    // to elements of the old lists become invalid.
    void SetTables(std::vector<SnakeLeague> leagues, std::vector<SnakeLeagueBot> bots, std::vector<int> placeRewards) {
        _leagues = std::move(leagues);
        _bots = std::move(bots);
        _placeRewards = std::move(placeRewards);
    }

    template <class V>
    void Fields(V& v) {
        // These keys carry a leading underscore, unlike those of the nested structs; assets must
        // spell them the same way.
        v("_icons", _icons);
        v("_leagues", _leagues);
        v("_bots", _bots);
        v("_placeRewards", _placeRewards);
        v("_scoreForKills", _scoreForKills);
        v("_scoreForFruits", _scoreForFruits);
        v("_snakeAiLeaguesSettingsList", _snakeAiLeaguesSettingsList);
        v("_usualGameAiSettings", _usualGameAiSettings);
    }

private:
    std::vector<std::string> _icons;
    std::vector<SnakeLeague> _leagues;
    std::vector<SnakeLeagueBot> _bots;
    std::vector<int> _placeRewards;
    int _scoreForKills = 0;
    int _scoreForFruits = 0;
    std::vector<SnakeLeagueAiSettings> _snakeAiLeaguesSettingsList;
    SnakeLeagueAiSettings _usualGameAiSettings;
};

/*
 * Gives a teeter level its value types, each with a range, and one type for the choices. Read
 * builds the record, and callers then get only const access.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "src/enums/Enumerations.h"

namespace tovik {

struct BalanceValue {
    BalanceType Type = BalanceType::Quantity;
    int MinValue = 0;
    int MaxValue = 0;
};

// What the balance game compares, and over which ranges.
class BalanceData : public engine::assets::Asset {
public:
    const std::vector<BalanceValue>& BalanceValues() const { return _balanceValues; }
    BalanceType GetChoicesType() const { return _choiceType; }
    static std::shared_ptr<BalanceData> Read(engine::assets::AssetReader& reader);

private:
    std::vector<BalanceValue> _balanceValues;
    // Held apart from the types in the list, so the choices can use a different one.
    BalanceType _choiceType = BalanceType::Quantity;
};

}  // namespace tovik

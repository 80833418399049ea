#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fq::state {

// Default member values are the defaults of the settings; `settings_set` alone checks the value
// sets, every other reader takes the values as they are stored.

struct RefreshSettings {
  std::uint32_t auto_minutes = 0;  // 0 = off
  bool on_launch = false;
  std::uint8_t parallel = 4;  // store reads at the same time
  bool icons = true;
  bool auto_read = true;
  std::uint32_t every_minutes = 15;  // 0 = only on start

  bool operator==(const RefreshSettings&) const = default;
};

struct CacheSettings {
  std::uint32_t keep_days = 30;  // 0 = no age limit

  bool operator==(const CacheSettings&) const = default;
};

struct QuietHours {
  bool enabled = false;
  std::string from = "23:00";
  std::string to = "08:00";

  bool operator==(const QuietHours&) const = default;
};

struct NotifySettings {
  bool review_state = true;
  bool rejected = true;
  bool approved = true;
  bool live = true;
  bool low_reviews = true;
  bool crash = true;
  QuietHours quiet_hours;

  bool operator==(const NotifySettings&) const = default;
};

struct Settings {
  RefreshSettings refresh;
  CacheSettings cache;
  NotifySettings notify;
  std::string channel = "stable";  // the update channel

  bool operator==(const Settings&) const = default;
};

Settings settings_default();
QuietHours quiet_hours_default();

// A 24-hour "HH:MM" time from "00:00" to "23:59", exactly five bytes.
bool is_hh_mm(std::string_view text);

// Every member optional with its default; throws ReadError on a wrong shape.
Settings read_settings(const nlohmann::json& value, const std::string& where = {});

// All members, in their fixed order.
nlohmann::ordered_json record_json(const Settings& settings);

}  // namespace fq::state

# The udev rule file holds one rule, and it does what the dongle's users need
# (cmake -P -DRULES=<file>): it matches the IO-Warrior56's iowarrior nodes and
# nothing else, gives them to the group plugdev and to the user at the seat,
# and no one else may open them.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${RULES}" lines)
set(rules)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[ \t]*(#|$)")
    list(APPEND rules "${line}")
  endif()
endforeach()
list(LENGTH rules count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${RULES} holds ${count} rules, expected one:\n${rules}")
endif()

# Each key with its operator and value, as udev reads them: `KEY op "value"` separated by commas.
set(key_pattern "[A-Za-z]+({[A-Za-z]+})?[ \t]*(==|!=|\\+=|-=|:=|=)[ \t]*\"[^\"]*\"")
string(REGEX MATCHALL "${key_pattern}" keys "${rules}")
string(REGEX REPLACE "${key_pattern}" "" rest "${rules}")
if(NOT rest MATCHES "^[ \t,]*$")
  message(FATAL_ERROR "the rule in ${RULES} holds text udev cannot read as keys: ${rest}")
endif()
set(found)
foreach(key IN LISTS keys)
  string(REGEX REPLACE "[ \t]+" "" key "${key}")
  list(APPEND found "${key}")
endforeach()
list(SORT found)
set(required
  [[ATTRS{idProduct}=="1503"]]  # the IO-Warrior56
  [[ATTRS{idVendor}=="07c0"]]   # Code Mercenaries
  [[GROUP="plugdev"]]
  [[KERNEL=="iowarrior[0-9]*"]] # the driver's nodes, not the dongle's other interfaces
  [[MODE="0660"]]               # owner and group; nobody else
  [[SUBSYSTEM=="usbmisc"]]
  [[TAG+="uaccess"]])           # the user at the seat, without plugdev
if(NOT found STREQUAL required)
  string(REPLACE ";" "\n  " found_lines "${found}")
  string(REPLACE ";" "\n  " required_lines "${required}")
  message(FATAL_ERROR "the rule in ${RULES} has the keys\n  ${found_lines}\nbut needs exactly\n  ${required_lines}")
endif()

get_filename_component(name "${RULES}" NAME)
# uaccess is applied by 73-seat-late.rules: an earlier rule must set the tag.
if(NOT name MATCHES "^([0-6][0-9]|7[0-2])-")
  message(FATAL_ERROR "${name} sorts after 73-seat-late.rules, so TAG+=\"uaccess\" would not apply")
endif()
message(STATUS "${name} holds the one rule the dongle needs")

# The key-side panels, read-out and transfer, driven in the real dialog
# against the in-process simulator.
tkr_add_dialog_test(ui_panels_tests
  SOURCES panels_rules_test.cpp readout_transfer_test.cpp
  ENV LC_ALL=de_DE.UTF-8)

-- The guest has neither BlueZ nor logind, with which WirePlumber's Bluetooth monitor arbitrates the seat:
-- the monitor stays off. This file sorts after WirePlumber's own 50-bluez-config.lua, which turns it on.
bluez_monitor.enabled = false

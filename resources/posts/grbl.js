description = "GRBL";
notes = "Basic G-code output for GRBL machines.  Most notably, tool changes are implemented with an M0 and comments are truncated.";
vendor = "Generic";
vendorUrl = "";
outputMetric = true;
extension = "nc";

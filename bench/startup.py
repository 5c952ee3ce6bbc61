# Start-up cost: an empty script.
pass

# Placeholder until the art pipeline lands.
add_custom_target(larkvane_art)

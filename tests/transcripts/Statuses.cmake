# The sessions here that end with status 1; every other one ends with 0.
set(ends_with_status_1
    count_beyond_32_bits
    count_not_an_integer
    negative_count_lowest_int
    negative_count_minus_1
    negative_root
    root_beyond_32_bits
    root_out_of_range
    zero_vertices)

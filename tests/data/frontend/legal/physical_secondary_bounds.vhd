-- level: 93
-- Physical ranges whose bounds are written with secondary units whose
-- position numbers fit the type's range.
package distances is
  type dist is range 0 to 1000000
    units
      mm;
      cm = 10 mm;
      m = 100 cm;
      km = 1000 m;
    end units;
  subtype short_dist is dist range 1 cm to 10 m;
  subtype any_dist is dist range 0 mm to 1 km;
  constant far : any_dist := 1 km;
  subtype short_time is time range 0 fs to 1 ms;
end distances;

// placeholder until the generated table lands
